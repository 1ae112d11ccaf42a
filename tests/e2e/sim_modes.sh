#!/usr/bin/env bash
# The runner's logic-only, random and recording modes: --no-draw changes nothing
# in the trace and refuses screenshots; a random run recorded with --record
# replays to the same trace; --progress reports resident memory.
# Usage: sim_modes.sh BUILD_DIR
set -u
build=${1:?usage: sim_modes.sh BUILD_DIR}
sim="$build/quillomere-sim"
[ -x "$sim" ] || { echo "FAIL: $sim is not built"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Title, menu, start, then the opening story with confirms and a skip.
printf '2 Z\n4 Z\n150-160 Z\n200 Z\n260-265 Z\n330 X\n' >"$work/route.txt"
"$sim" --frames 500 --input "$work/route.txt" --trace "$work/drawn.jsonl" --trace-objects \
  2>"$work/err" || fail "drawn run: $(cat "$work/err")"
"$sim" --frames 500 --input "$work/route.txt" --trace "$work/logic.jsonl" --trace-objects \
  --no-draw 2>"$work/err" || fail "logic-only run: $(cat "$work/err")"
cmp -s "$work/drawn.jsonl" "$work/logic.jsonl" || fail "--no-draw changed the trace"
python3 - "$work/logic.jsonl" <<'PY' || fail "the route did not reach the story"
import json, sys
scenes = {json.loads(l)["sceneNo"] for l in open(sys.argv[1], encoding="utf-8")}
assert 2 in scenes, scenes
PY

"$sim" --frames 5 --no-draw --shot "3:$work/x.png" >/dev/null 2>"$work/err"
status=$?
[ "$status" -ne 0 ] || fail "--shot with --no-draw: exit status 0"
[ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "^quillomere-sim: .*--no-draw" "$work/err" ||
  fail "--shot with --no-draw: want one line naming --no-draw, got: $(cat "$work/err")"
[ ! -e "$work/x.png" ] || fail "--shot with --no-draw wrote a picture"

# A random run, recorded, replays frame for frame; another seed plays another game.
"$sim" --frames 6000 --no-draw --random 11 --record "$work/r.txt" --trace "$work/r.jsonl" \
  --trace-objects --progress 3000 2>"$work/err" || fail "random run: $(cat "$work/err")"
[ "$(grep -c '^quillomere-sim: frame [0-9]*, scene [0-9]*, resident [0-9]* kB$' "$work/err")" -eq 2 ] ||
  fail "--progress 3000 over 6000 frames: want 2 progress lines, got: $(cat "$work/err")"
grep -q "^quillomere-sim: frames by scene row: " "$work/err" || fail "no scene summary after --random"
grep -q "^# end: frames=6000 " "$work/r.txt" || fail "the recording does not end with its end state"
"$sim" --frames 6000 --no-draw --input "$work/r.txt" --trace "$work/replayed.jsonl" \
  --trace-objects 2>"$work/err" || fail "replaying the random run: $(cat "$work/err")"
cmp -s "$work/r.jsonl" "$work/replayed.jsonl" || fail "the recorded random run replays differently"
"$sim" --frames 6000 --no-draw --random 12 --trace "$work/other.jsonl" \
  --trace-objects 2>/dev/null
cmp -s "$work/r.jsonl" "$work/other.jsonl" && fail "seeds 11 and 12 played the same game"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: logic-only, random and recorded runs"
