#!/usr/bin/env bash
# The headless runner's contract: argument errors, input scripts, trace lines,
# screenshots and Escape. Usage: sim_basics.sh BUILD_DIR
set -u
build=${1:?usage: sim_basics.sh BUILD_DIR}
sim="$build/quillomere-sim"
[ -x "$sim" ] || { echo "FAIL: $sim is not built"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Bad arguments and unreadable or malformed scripts: non-zero, one message line.
echo "1 JUMPHIGH" >"$work/bad_script.txt"
mkdir "$work/a_folder"
while IFS='|' read -r what args; do
  # shellcheck disable=SC2086
  "$sim" $args >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -ne 0 ] || fail "$what: exit status 0"
  [ "$(wc -l <"$work/err")" -ge 1 ] || fail "$what: no message"
  grep -q "quillomere-sim:" "$work/err" || fail "$what: message does not name the runner"
done <<CASES
unknown option|--frames 3 --bogus
missing value|--frames
frames not a number|--frames lots
bad shot|--shot nowhere.png
bad setting|--set speed=4
missing input script|--frames 3 --input $work/no_such_script.txt
input script is a folder|--frames 3 --input $work/a_folder
malformed input script|--frames 3 --input $work/bad_script.txt
CASES

# Five frames: five trace lines, each a JSON object with the frame's number.
"$sim" --frames 5 --trace "$work/t.jsonl" --trace-objects --shot "3:$work/x.png" 2>"$work/err"
status=$?
[ "$status" -eq 0 ] || fail "5 frames: exit status $status: $(cat "$work/err")"
[ "$(wc -l <"$work/t.jsonl")" -eq 5 ] || fail "5 frames: $(wc -l <"$work/t.jsonl") trace lines"
python3 - "$work/t.jsonl" <<'PY' || fail "trace lines are not the expected JSON"
import json, sys
keys = ["frame", "mainState", "sceneNo", "stagePhase", "scroll", "life", "lifeMax", "timeUp",
        "timeLeft", "destroyCount", "exitBit", "bestScore", "storyStep", "screenShake", "objects",
        "player", "se", "music", "log", "glyphMisses", "objs"]
for n, line in enumerate(open(sys.argv[1], encoding="utf-8"), 1):
    obj = json.loads(line)
    missing = [k for k in keys if k not in obj]
    assert not missing, f"line {n} lacks {missing}"
    assert obj["frame"] == n, f"line {n} says frame {obj['frame']}"
    assert len(obj["objs"]) == obj["objects"], f"line {n}: objs and objects disagree"
PY

# The screenshot is a 512 x 384 PNG.
if [ -f "$work/x.png" ]; then
  python3 - "$work/x.png" <<'PY' || fail "screenshot is not a 512 x 384 PNG"
import struct, sys
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
w, h = struct.unpack(">II", data[16:24])
assert (w, h) == (512, 384), f"{w} x {h}"
PY
else
  fail "--shot 3 wrote no file"
fi

# Escape at frame 2 asks; up to "quit" and Z end the run early with status 0.
printf '# leave early\n2 ESC\n3 UP\n4 Z\n' >"$work/esc.txt"
"$sim" --frames 100 --input "$work/esc.txt" --trace "$work/esc.jsonl" 2>"$work/err"
status=$?
[ "$status" -eq 0 ] || fail "Escape: exit status $status: $(cat "$work/err")"
[ "$(wc -l <"$work/esc.jsonl")" -eq 4 ] || fail "quit at frame 4: $(wc -l <"$work/esc.jsonl") trace lines, want 4"
# Escape alone only asks: the run goes on to its last frame.
printf '2 ESC\n' >"$work/esc.txt"
"$sim" --frames 30 --input "$work/esc.txt" --trace "$work/esc.jsonl" 2>"$work/err" ||
  fail "Escape alone: non-zero exit: $(cat "$work/err")"
[ "$(wc -l <"$work/esc.jsonl")" -eq 30 ] || fail "Escape alone ended the run"

# --steer: one input line per frame in, one trace line per frame out; ends at EOF.
printf 'RIGHT\n\nbogus\n' >"$work/steer.txt"
"$sim" --steer --frames 50 <"$work/steer.txt" >"$work/steer.jsonl" 2>"$work/err"
status=$?
[ "$status" -ne 0 ] || fail "--steer: a bad input line was accepted"
[ "$(wc -l <"$work/steer.jsonl")" -eq 2 ] || fail "--steer: $(wc -l <"$work/steer.jsonl") lines before the bad one, want 2"
printf 'RIGHT\n\nX Z\n' | "$sim" --steer --frames 50 >"$work/steer.jsonl" 2>/dev/null ||
  fail "--steer: non-zero exit at the end of its input"
[ "$(wc -l <"$work/steer.jsonl")" -eq 3 ] || fail "--steer: want 3 trace lines for 3 input lines"

# The same run twice gives the same trace and the same picture.
"$sim" --frames 20 --trace "$work/a.jsonl" --shot "20:$work/a.png" 2>/dev/null
"$sim" --frames 20 --trace "$work/b.jsonl" --shot "20:$work/b.png" 2>/dev/null
cmp -s "$work/a.jsonl" "$work/b.jsonl" || fail "two identical runs traced differently"
cmp -s "$work/a.png" "$work/b.png" || fail "two identical runs drew differently"

# Without --save the run saves into a temporary folder and removes it at exit.
mkdir "$work/tmp"
TMPDIR="$work/tmp" "$sim" --frames 2 2>/dev/null || fail "default save folder: non-zero exit"
[ -z "$(ls -A "$work/tmp")" ] || fail "the temporary save folder was left behind"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: headless runner basics"
