#!/usr/bin/env bash
# Record and replay: keys pressed into the real window on a virtual X server are
# recorded with --record; the recording replays headless in the runner and in the
# window with --replay, and all three end in the same state (frame, scene, main
# state, stage phase, door bit, player position). Bad files are refused before
# any window opens. Usage: record_replay.sh BUILD_DIR
set -u
build=${1:?usage: record_replay.sh BUILD_DIR}
game="$build/quillomere"
sim="$build/quillomere-sim"
[ -x "$game" ] && [ -x "$sim" ] || { echo "FAIL: $game or $sim is not built"; exit 1; }

source "$(dirname "$0")/xvfb.bash"
window_test_setup
fail_logs="record.log replay.log sim.log xvfb.log rec.txt"

# The game keeps its saves in the data folder beside it: give it a folder of its
# own, holding the built data, so the build's saves stay untouched.
mkdir -p "$work/game/data"
cp "$game" "$work/game/quillomere"
for d in "$build"/data/*/; do ln -s "$(cd "$d" && pwd)" "$work/game/data/$(basename "$d")"; done
game="$work/game/quillomere"

# Refusals: one line naming the game, status 2, no window needed (no DISPLAY here).
echo "1 JUMPHIGH" >"$work/bad.txt"
while IFS='|' read -r what args; do
  # shellcheck disable=SC2086
  env -u DISPLAY "$game" $args >/dev/null 2>"$work/err"
  status=$?
  [ "$status" -eq 2 ] || fail "$what: status $status, want 2"
  [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "^quillomere: " "$work/err" ||
    fail "$what: want one line naming the game, got: $(cat "$work/err")"
done <<CASES
unknown option|--bogus
record without a file|--record
unreadable replay|--replay $work/missing.txt
malformed replay|--replay $work/bad.txt
unwritable recording|--record $work/no/such/folder/rec.txt
CASES

start_xvfb || fail "Xvfb did not start"
export SDL_AUDIODRIVER=dummy

tap() {  # KEY SECONDS_HELD
  xdotool keydown --window "$wid" "$1"
  sleep "$2"
  xdotool keyup --window "$wid" "$1"
}
wait_for_exit() {  # frames are paced to 16 ms but may run slower on a busy machine
  for _ in $(seq 1200); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && return 1
  wait "$game_pid"
  local status=$?
  game_pid=""
  return "$status"
}

# Record: Z until the game answers (assets may still be loading when the window
# appears), then the menu's start, a few confirms in the opening story, its skip,
# and on the stage after the countdown a walk, a jump, an attack and a crouch;
# leave with Escape and the answer "quit" (up, confirm).
"$game" --record "$work/rec.txt" >"$work/record.log" 2>&1 &
game_pid=$!
wid=$(game_window) || fail "no window while recording"
for _ in $(seq 200); do
  tap z 0.1
  grep -q ' Z$' "$work/rec.txt" 2>/dev/null && break
  sleep 0.2
done
grep -q ' Z$' "$work/rec.txt" || fail "the recording never saw Z"
sleep 0.5
tap z 0.15  # start
sleep 2.5   # fade out, load, fade in
for key in z Right z; do
  tap "$key" 0.2
  sleep 0.4
done
tap x 0.2   # skip the story
sleep 5     # fade, load the stage, count down
for key in Right x z Left Down; do
  tap "$key" 0.5
  sleep 0.2
done
for key in Escape Up z; do
  tap "$key" 0.2
  sleep 0.2
done
wait_for_exit || fail "recording: the game did not end well after Escape and quit"

end=$(sed -n 's/^# end: //p' "$work/rec.txt")
[ -n "$end" ] || fail "the recording has no end line"
grep -q "^quillomere: end: $end\$" "$work/record.log" || fail "the game reported another end than it wrote"
frames=$(sed 's/.*frames=\([0-9]*\).*/\1/' <<<"$end")
[ "$frames" -gt 100 ] || fail "only $frames frames recorded"
grep -q " ESC$" "$work/rec.txt" || fail "the recording holds no Escape"
[ "$(grep -v '^#' "$work/rec.txt" | tail -n1 | awk '{print $2}')" = Z ] ||
  fail "the recording does not end with the answer's Z"

# Replay headless: the trace's last frame is the recorded end.
"$sim" --input "$work/rec.txt" --frames $((frames + 500)) --trace "$work/t.jsonl" \
  >"$work/sim.log" 2>&1 || fail "the runner could not replay the recording"
python3 - "$work/t.jsonl" "$end" <<'PY' || fail "the headless replay ended elsewhere"
import json, sys
lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
want = dict(w.split("=") for w in sys.argv[2].split())
last = json.loads(lines[-1])
player = "none" if last["player"] is None else f'{last["player"]["x"]},{last["player"]["y"]}'
got = {"frames": str(len(lines)), "scene": str(last["sceneNo"]),
       "mainState": str(last["mainState"]), "stagePhase": str(last["stagePhase"]),
       "exitBit": str(last["exitBit"]), "player": player}
if want["player"] != "none" and player != "none":  # same doubles, however they are written
    got["player"] = want["player"] if [float(v) for v in want["player"].split(",")] == [
        last["player"]["x"], last["player"]["y"]] else player
assert got == want, f"recorded {want}, replayed {got}"
assert any(json.loads(l)["sceneNo"] != 0 for l in lines), "the route never left the title"
PY

# Replay in the window, saves as they were when recording began.
rm -f "$work/game/data/"*.dat
"$game" --replay "$work/rec.txt" >"$work/replay.log" 2>&1 &
game_pid=$!
wid=$(game_window) || fail "no window while replaying"
wait_for_exit || fail "the window replay did not end by the recorded answer"
grep -q "^quillomere: end: $end\$" "$work/replay.log" ||
  fail "the window replay ended elsewhere: $(grep end: "$work/replay.log"), recorded $end"

# The stage's start depends on the machine keeping pace with the sleeps above.
grep -q "player=none" <<<"$end" && echo "note: the recording ended before a player was built"
echo "PASS: record in the window, replay headless and in the window ($end)"
