#!/usr/bin/env bash
# The stage source read by Tiled itself against the compiled stage read by the
# game's own loader: Tiled exports data/levels/stage.tmx to JSON; qm-level-dump
# runs build/data/csv/stage.csv through ParseLevel; the two must agree cell by
# cell and word by word. Usage: stage_round_trip.sh BUILD_DIR
set -u
build=${1:?usage: stage_round_trip.sh BUILD_DIR}
root=$(cd "$(dirname "$0")/../.." && pwd)
dump="$build/tools/levelc/qm-level-dump"
csv="$build/data/csv/stage.csv"
[ -x "$dump" ] || { echo "FAIL: $dump is not built"; exit 1; }
[ -f "$csv" ] || { echo "FAIL: $csv is not built"; exit 1; }
command -v tiled >/dev/null || { echo "FAIL: tiled is not installed (tools/setup.sh installs it)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
  tiled --export-map json "$root/data/levels/stage.tmx" "$work/stage.json" >"$work/tiled.log" 2>&1 \
  || { echo "FAIL: tiled could not export the stage: $(cat "$work/tiled.log")"; exit 1; }
"$dump" "$csv" >"$work/dump.txt" || { echo "FAIL: qm-level-dump failed"; exit 1; }
python3 "$root/tests/e2e/stage_round_trip.py" "$work/stage.json" "$work/dump.txt"
