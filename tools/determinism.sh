#!/usr/bin/env bash
# Determinism: the same input through the runners of two builds (say Release and
# the sanitizer build) must give byte-identical traces, objects included.
#
#   tools/determinism.sh BUILD_A BUILD_B RUNNER_ARGS...
#   tools/determinism.sh build build-san --input tests/routes/tour.txt --frames 30000
#
# Both run logic only (drawing never changes a trace) on the data of QM_DATA
# (default build/data), each with a fresh save folder. On a difference the first
# differing frame is shown field by field.
set -euo pipefail
cd "$(dirname "$0")/.."
usage="usage: tools/determinism.sh BUILD_A BUILD_B RUNNER_ARGS..."
a=${1:?$usage}
b=${2:?$usage}
shift 2
data=${QM_DATA:-build/data}
for build in "$a" "$b"; do
  [ -x "$build/quillomere-sim" ] || { echo "determinism: $build/quillomere-sim is not built"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
for side in a b; do
  build=$a
  [ "$side" = b ] && build=$b
  mkdir "$work/save-$side"
  if ! "$build/quillomere-sim" --data "$data" --save "$work/save-$side" --no-draw \
    --trace "$work/$side.jsonl" --trace-objects "$@" 2>"$work/$side.log"; then
    tail -n 40 "$work/$side.log"
    echo "determinism: the runner of $build failed"
    exit 1
  fi
done

if cmp -s "$work/a.jsonl" "$work/b.jsonl"; then
  echo "determinism: $a and $b traced $(wc -l <"$work/a.jsonl") frames identically ($*)"
  exit 0
fi
python3 - "$work/a.jsonl" "$work/b.jsonl" "$a" "$b" <<'PY'
import json, sys
la = open(sys.argv[1], encoding="utf-8").read().splitlines()
lb = open(sys.argv[2], encoding="utf-8").read().splitlines()
for n, (x, y) in enumerate(zip(la, lb), 1):
    if x != y:
        ox, oy = json.loads(x), json.loads(y)
        print(f"first difference at frame {n}:")
        for k in ox:
            if ox.get(k) != oy.get(k):
                print(f"  {k}: {sys.argv[3]} {ox.get(k)!r:.200}  {sys.argv[4]} {oy.get(k)!r:.200}")
        break
else:
    print(f"one trace is longer: {len(la)} and {len(lb)} frames")
PY
echo "determinism: $a and $b traced differently ($*)"
exit 1
