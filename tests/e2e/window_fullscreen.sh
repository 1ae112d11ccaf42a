#!/usr/bin/env bash
# Opens the real game window on a virtual X server without a window manager,
# presses F11 twice, and expects the screen to show the whole picture in the
# window as before: nobody carries out a fullscreen request there, and the
# picture must follow the size the window really has, not the one SDL assumed.
# Usage: window_fullscreen.sh BUILD_DIR
set -u
build=${1:?usage: window_fullscreen.sh BUILD_DIR}
game="$build/quillomere"
[ -x "$game" ] || { echo "FAIL: $game is not built"; exit 1; }

source "$(dirname "$0")/xvfb.bash"
window_test_setup

start_xvfb || fail "Xvfb did not start"
# F11 is kept in options.txt: in a data folder of the test's own.
private_game "$build"

SDL_AUDIODRIVER=dummy "$game" >"$work/game.log" 2>&1 &
game_pid=$!
first_frame_in "$work/game.log" || fail "no first frame (the game ended, or 30 s passed)"
wid=$(game_window) || fail "no window named Quillomere"

# The window's rectangle on the screen, and a picture of it as it should look.
geometry() {
  xwininfo -id "$wid" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h "+" x "+" y}'
}
shot() { import -window root -crop "$(geometry)" +repage "PNG24:$1"; }
before=$(geometry)
sleep 1
shot "$work/before.png"

# Pixels that differ by more than a little; the running figures on the title
# move, a cropped or shifted picture changes nearly everything.
differing() { compare -metric AE -fuzz 12% "$1" "$2" null: 2>&1 | cut -d' ' -f1; }
size=${before%%+*}
allowed=$(( ${size%x*} * ${size#*x} / 10 ))

xdotool key --window "$wid" F11
sleep 0.5
xdotool key --window "$wid" F11
# The layout is corrected within a fraction of a second; allow for a slow machine.
diff=""
for _ in $(seq 30); do
  sleep 0.5
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended after F11"
  [ "$(geometry)" = "$before" ] || continue
  shot "$work/after.png"
  diff=$(differing "$work/before.png" "$work/after.png")
  [ "$diff" -le "$allowed" ] 2>/dev/null && break
done
[ "$(geometry)" = "$before" ] || fail "window moved or resized: $before became $(geometry)"
[ -n "$diff" ] && [ "$diff" -le "$allowed" ] 2>/dev/null ||
  fail "after F11 twice $diff pixels of the window differ from before (at most $allowed allowed)"
echo "PASS: after F11 twice the window shows the whole picture ($diff pixels differ)"
