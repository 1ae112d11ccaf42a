#!/usr/bin/env bash
# The real window under Xvfb with a window manager (openbox), as a player has it:
# - the window opens at the largest whole multiple that fits the desktop (2x on
#   1280 x 960), and reopens at the size and fullscreen the player left it in;
# - minimising pauses a running stage (the pause menu is there on return) as the
#   pause key does, so a recording replays alike in the runner, and the game's
#   processor time while minimised is below a tenth of the visible figure;
# - the music volume of options.txt reaches the mixer: SDL's disk audio driver
#   writes the mixed samples to a file, whose level follows the setting.
# Each run plays from its own copy of the data folder, so options.txt and the
# saves never touch the build tree. Usage: window_desktop.sh BUILD_DIR
set -u
build=${1:?usage: window_desktop.sh BUILD_DIR}
[ -x "$build/quillomere" ] || { echo "FAIL: $build/quillomere is not built"; exit 1; }
command -v openbox >/dev/null || { echo "FAIL: openbox is not installed (tools/setup.sh)"; exit 1; }

source "$(dirname "$0")/xvfb.bash"
window_test_setup
fail_logs="game.log xvfb.log wm.log"

private_game "$build"
calm_stage "$work/game/data" || fail "could not take the pursuer off the stage"
options="$work/game/data/options.txt"

Xvfb -displayfd 3 -screen 0 1280x960x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
for _ in $(seq 100); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
wm_pid=""
trap '[ -n "$wm_pid" ] && kill $wm_pid 2>/dev/null; window_test_cleanup' EXIT
# A window mapped before the manager runs loses its focus to the manager's
# start, so the game starts once openbox has said it manages the screen. On a
# busy machine openbox may miss the server's first moments: it gets a second try.
wm_ready() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}
for attempt in 1 2; do
  openbox --sm-disable >>"$work/wm.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 150); do
    wm_ready && break
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
  done
  wm_ready && break
done
wm_ready || fail "openbox did not start"

# Starts the game with extra arguments; sets game_pid and wid.
start() {
  : >"$work/game.log"
  LANG=C SDL_AUDIODRIVER=${audio:-dummy} "$game" "$@" >"$work/game.log" 2>&1 &
  game_pid=$!
  first_frame_in "$work/game.log" || fail "no first frame (the game ended, or 30 s passed)"
  wid=$(game_window) || fail "no window named Quillomere"
  sleep 1  # the window manager places and maps it
}
# Ends the game as the window's close button would; prints its end line, if any.
stop() {
  kill "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=""
}
size() { xwininfo -id "$wid" | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h}'; }
# Processor time of the game in clock ticks so far.
ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
# Waits up to 5 s for the window's size to become $1.
size_becomes() {
  for _ in $(seq 50); do [ "$(size)" = "$1" ] && return 0; sleep 0.1; done
  return 1
}

# --- Size: the largest whole multiple up to 3x that fits, then remembered.
start
size_becomes 1024x768 || fail "a first window of $(size), not 1024x768 (2x) on a 1280x960 desktop"
[ ! -e "$options" ] || fail "options.txt written before anything changed"
grep -q "options.txt" "$work/game.log" || fail "no message about the missing options.txt"
xdotool windowsize "$wid" 520 400
size_becomes 520x400 || fail "the window manager did not resize the window to 520x400: $(size)"
for _ in $(seq 50); do grep -qx "window=1" "$options" 2>/dev/null && break; sleep 0.1; done
grep -qx "window=1" "$options" || fail "a window made 1x by hand was not stored: $(cat "$options" 2>&1)"
stop
start
size_becomes 512x384 || fail "the window reopened at $(size), not at the 512x384 it was left"
xdotool key --window "$wid" F11
for _ in $(seq 50); do grep -qx "fullscreen=1" "$options" && break; sleep 0.1; done
grep -qx "fullscreen=1" "$options" || fail "fullscreen by F11 was not stored"
stop
start
size_becomes 1280x960 || fail "the window reopened at $(size), not fullscreen"
xdotool key --window "$wid" F11
size_becomes 512x384 || fail "out of fullscreen at $(size), not at the 512x384 it had"
for _ in $(seq 50); do grep -qx "fullscreen=0" "$options" && break; sleep 0.1; done
grep -qx "fullscreen=0" "$options" || fail "leaving fullscreen was not stored"
stop
echo "PASS: window sizes are whole multiples, opened to fit and remembered with fullscreen"

# --- Minimised: the stage pauses, the processor rests, and the recording made
# meanwhile replays in the runner to the same end. Keys as a player presses them:
# the title's menu, start, the opening skipped; then the player stands still
# (the countdown ends 2 s into the stage; the pursuer is taken off it).
rm -f "$options"
press() {
  xdotool keydown --window "$wid" "$1"
  sleep 0.2
  xdotool keyup --window "$wid" "$1"
  sleep "$2"
}
start --record "$work/run.txt"
press z 0.5
press z 3
press x 7
t0=$(ticks); sleep 3; t1=$(ticks)
visible=$((t1 - t0))
xdotool windowminimize "$wid"
sleep 1
t2=$(ticks); sleep 3; t3=$(ticks)
away=$((t3 - t2))
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowmap "$wid"
sleep 3
# The screen on return, kept where QM_SHOTS points (to look at the pause menu).
[ -n "${QM_SHOTS:-}" ] && import -window root "PNG24:$QM_SHOTS/window_return.png" 2>/dev/null
stop
end=$(grep "end:" "$work/game.log")
echo "processor time over 3 s: visible $visible ticks, minimised $away ticks; $end"
[[ "$end" == *"scene=1 "* ]] || fail "the keys did not reach the stage: $end"
[[ "$end" == *"stagePhase=1 "* ]] || fail "the stage was not left paused by minimising: $end"
[ "$visible" -gt 0 ] && [ $((away * 10)) -lt "$visible" ] ||
  fail "minimised the game took $away ticks, visible $visible: not below a tenth"
frames=$(sed -n 's/.*end: frames=\([0-9]*\).*/\1/p' "$work/game.log")
"$build/quillomere-sim" --data "$work/game/data" --input "$work/run.txt" --frames "$frames" --no-draw \
  --record "$work/again.txt" 2>/dev/null || fail "the runner could not replay the recording"
[ "$(tail -n1 "$work/again.txt")" = "$(tail -n1 "$work/run.txt")" ] ||
  fail "the recording replays to $(tail -n1 "$work/again.txt"), not $(tail -n1 "$work/run.txt")"
echo "PASS: minimising paused the stage as the pause key does, recorded and replayed alike;" \
  "the processor time fell below a tenth"

# --- Volume: the title tune's level in the mixed samples follows music=.
level() {
  printf 'music=%s\neffects=0\n' "$1" >"$options"
  audio=disk SDL_DISKAUDIOFILE="$work/pcm-$1" SDL_DISKAUDIODELAY=0 start
  sleep 3
  stop
  python3 - "$work/pcm-$1" <<'PY'
import array, math, sys
data = open(sys.argv[1], "rb").read()
s = array.array("h", data[: len(data) // 2 * 2])
s = s[len(s) // 4 :]  # the tune, past the device's first silent buffers
print(round(math.sqrt(sum(x * x for x in s) / max(1, len(s)))))
PY
}
full=$(level 10) half=$(level 5) none=$(level 0)
echo "music level (RMS of the mixed samples): 10 -> $full, 5 -> $half, 0 -> $none"
[ "$full" -gt 300 ] || fail "no music at full volume (RMS $full)"
[ "$none" -lt 5 ] || fail "music heard at volume 0 (RMS $none)"
# Half the volume setting is half the amplitude, within the tune's own variation.
[ $((half * 100 / full)) -ge 35 ] && [ $((half * 100 / full)) -le 65 ] ||
  fail "volume 5 gave $half against $full at 10: not about half"
echo "PASS: the music volume reaches the mixer"
