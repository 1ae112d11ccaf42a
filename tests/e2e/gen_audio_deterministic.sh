#!/usr/bin/env bash
# The audio generator must write the same bytes on every run: runs it twice
# into fresh folders and compares them. Usage: gen_audio_deterministic.sh <buildDir>
set -euo pipefail
build="${1:?usage: $0 <buildDir>}"
gen="$build/tools/gen_audio/qm-gen-audio"
[ -x "$gen" ] || { echo "missing $gen" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$gen" "$work/a" "$work/a-preview"
"$gen" "$work/b" "$work/b-preview"
# The game's 82 plus the menus' confirm and back sounds.
count=$(find "$work/a/oto" -type f | wc -l)
[ "$count" -eq 84 ] || { echo "expected 84 sound files, found $count" >&2; exit 1; }
diff -r "$work/a" "$work/b"
echo "audio generator is deterministic ($count files)"
