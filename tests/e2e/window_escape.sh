#!/usr/bin/env bash
# The real game window on a virtual X server with a window manager (openbox):
# Escape on the title asks whether to quit and a second Escape keeps playing;
# Escape mid-stage pauses the stage and asks, and the game runs on until the
# answer "quit" (up, then confirm) ends it with status 0. The run is recorded, so
# its end line says where the game was when it quit: the stage, paused.
# Usage: window_escape.sh BUILD_DIR
set -u
build=${1:?usage: window_escape.sh BUILD_DIR}
game="$build/quillomere"
[ -x "$game" ] || { echo "FAIL: $game is not built"; exit 1; }
command -v openbox >/dev/null || { echo "SKIP: openbox is not installed"; exit 0; }

source "$(dirname "$0")/xvfb.bash"
window_test_setup
fail_logs="game.log openbox.log xvfb.log rec.txt"

# The game keeps its saves beside it: a folder of its own with the built data.
mkdir -p "$work/game/data"
cp "$game" "$work/game/quillomere"
for d in "$build"/data/*/; do ln -s "$(cd "$d" && pwd)" "$work/game/data/$(basename "$d")"; done
game="$work/game/quillomere"
calm_stage "$work/game/data" || fail "could not take the pursuer off the stage"

start_xvfb || fail "Xvfb did not start"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
trap 'kill "$wm_pid" 2>/dev/null; window_test_cleanup' EXIT
# The window manager announces itself on the root window once it manages windows.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done

SDL_AUDIODRIVER=dummy "$game" --record "$work/rec.txt" >"$work/game.log" 2>&1 &
game_pid=$!
first_frame_in "$work/game.log" || fail "no first frame (the game ended, or 30 s passed)"
wid=$(game_window) || fail "no window named Quillomere"
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"

tap() {  # KEY SECONDS_HELD
  xdotool keydown "$1"
  sleep "$2"
  xdotool keyup "$1"
  sleep 0.3
}
alive_for() {  # SECONDS: fails if the game ends within them
  for _ in $(seq $(($1 * 10))); do
    kill -0 "$game_pid" 2>/dev/null || return 1
    sleep 0.1
  done
}

tap Escape 0.2
alive_for 2 || fail "Escape on the title quit the game"
tap Escape 0.2  # keep playing
alive_for 1 || fail "a second Escape quit the game"

tap z 0.15  # open the menu
tap z 0.15  # start
sleep 2.5   # fade out, load, fade in
tap x 0.2   # skip the opening story
sleep 6     # fade, load the stage, count down
tap Right 0.5
tap Escape 0.2
alive_for 3 || fail "Escape mid-stage quit the game"

tap Up 0.15  # to "quit"
tap z 0.15
for _ in $(seq 100); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game still runs 10 s after the answer quit"
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "exit status $status after quitting"
end=$(sed -n 's/^# end: //p' "$work/rec.txt")
grep -q "scene=1 .*stagePhase=1 " <<<"$end" ||
  fail "the game did not quit from the paused stage: $end"
echo "PASS: Escape asks on the title and mid-stage (pausing it); the answer quits ($end)"
