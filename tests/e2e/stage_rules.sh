#!/usr/bin/env bash
# The compiled stage, as the game's loader reads it, keeps the rules its design
# rests on: every word and collision class used, floorless gaps empty top to
# bottom, doors in order with door 4 at the end, the pursuer's way along the
# ground open to door 4, enough hazards to defeat, and a start that makes the
# pursuer a threat. Usage: stage_rules.sh BUILD_DIR
set -u
build=${1:?usage: stage_rules.sh BUILD_DIR}
root=$(cd "$(dirname "$0")/../.." && pwd)
dump="$build/tools/levelc/qm-level-dump"
csv="$build/data/csv/stage.csv"
[ -x "$dump" ] || { echo "FAIL: $dump is not built"; exit 1; }
[ -f "$csv" ] || { echo "FAIL: $csv is not built"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$dump" "$csv" >"$work/dump.txt" || { echo "FAIL: qm-level-dump failed"; exit 1; }
python3 "$root/tests/e2e/stage_rules.py" "$work/dump.txt" || exit 1
# The dressing and first-meeting rules read from the map (each printed; those
# listed as enforced in stage_map_rules.py fail the test).
python3 "$root/tests/e2e/stage_map_rules.py" "$work/dump.txt" "$root/data/levels/stage.tmx" || exit 1
