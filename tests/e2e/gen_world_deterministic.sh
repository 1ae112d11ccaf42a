#!/usr/bin/env bash
# The world sheet generator writes the same bytes on every run.
# Usage: gen_world_deterministic.sh <buildDir>
set -euo pipefail
gen="$1/tools/gen_world/qm-gen-world"
[ -x "$gen" ] || { echo "missing $gen" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$gen" "$tmp/a" "$tmp/pa"
"$gen" "$tmp/b" "$tmp/pb"
diff -r "$tmp/a" "$tmp/b"
diff -r "$tmp/pa" "$tmp/pb"
echo "qm-gen-world output is identical on two runs"
