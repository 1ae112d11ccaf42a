#!/bin/bash
# The UI generator must write byte-identical files on every run.
# Usage: gen_ui_deterministic.sh <buildDir>
set -u
gen="$1/tools/gen_ui/qm-gen-ui"
if [ ! -x "$gen" ]; then
  echo "missing $gen" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$gen" "$work/a" "$work/pa" || exit 1
"$gen" "$work/b" "$work/pb" || exit 1
diff -r "$work/a" "$work/b" || exit 1
diff -r "$work/pa" "$work/pb" || exit 1
echo "qm-gen-ui output is deterministic"
