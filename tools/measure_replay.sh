#!/usr/bin/env bash
# Measures logic-only replays: the runner with --no-draw, without a trace, with
# one and with one listing every object, over the same input. Start-up (asset
# loading) is not counted; the runner times its frame loop itself.
#
#   tools/measure_replay.sh [BUILD_DIR [RUNNER_ARGS...]]
#
# Defaults: build/, and 30 000 frames of tests/routes/tour.txt. Point it at
# another route with e.g. --input tests/routes/door4.txt --frames 30000.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
args=("$@")
[ ${#args[@]} -gt 0 ] || args=(--input tests/routes/tour.txt --frames 30000)
sim="$build/quillomere-sim"
[ -x "$sim" ] || { echo "measure: $sim is not built"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%-26s %12s %14s %12s\n' "logic-only replay" "wall ms" "processor ms" "us a frame"
for mode in "no trace" "trace" "trace with objects"; do
  extra=()
  [ "$mode" = "trace" ] && extra=(--trace "$work/t.jsonl")
  [ "$mode" = "trace with objects" ] && extra=(--trace "$work/t.jsonl" --trace-objects)
  "$sim" --no-draw "${args[@]}" "${extra[@]}" 2>"$work/err" || { cat "$work/err"; exit 1; }
  # "quillomere-sim: N frames in W ms, P ms of processor time (U us a frame)"
  line=$(grep ' frames in ' "$work/err")
  read -r frames wall cpu per < <(sed -E 's/.*: ([0-9]+) frames in ([0-9]+) ms, ([0-9]+) ms of processor time \(([0-9.]+) us a frame\)/\1 \2 \3 \4/' <<<"$line")
  printf '%-26s %12s %14s %12s\n' "$mode" "$wall" "$cpu" "$per"
done
echo "($frames frames: ${args[*]})"
