#!/usr/bin/env bash
# Opens the real game window on a virtual X server, holds Escape, and expects the
# game to close with status 0. Usage: window_escape.sh BUILD_DIR
set -u
build=${1:?usage: window_escape.sh BUILD_DIR}
game="$build/quillomere"
[ -x "$game" ] || { echo "FAIL: $game is not built"; exit 1; }

source "$(dirname "$0")/xvfb.bash"
window_test_setup

start_xvfb || fail "Xvfb did not start"

SDL_AUDIODRIVER=dummy "$game" >"$work/game.log" 2>&1 &
game_pid=$!

wid=$(game_window 200) || fail "no window named Quillomere (the game ended, or 20 s passed)"

# Escape stays held until the game ends: it may still be loading its assets
# when the window appears, and it samples the key only once frames run.
xdotool keydown --window "$wid" Escape
for _ in $(seq 200); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
# The window may already be gone, which is the point.
xdotool keyup --window "$wid" Escape 2>/dev/null
kill -0 "$game_pid" 2>/dev/null && fail "the game still runs 20 s after Escape"
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "exit status $status after Escape"
echo "PASS: window opened and Escape closed it"
