# Sourced by the window scripts: their work folder and cleanup, their failure
# report, the waits for the game's window, and start_xvfb, which starts a virtual
# X server in $work and points DISPLAY at it. start_xvfb sets xvfb_pid and
# returns 1 if the server does not come up; -displayfd lets it pick a free
# display, so runs never collide.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || return 1
  export DISPLAY=":$(head -n1 "$work/display")"
  # Under LeakSanitizer, ignore what the system's D-Bus library keeps for the process.
  echo "leak:libdbus-1.so" >"$work/lsan.supp"
  export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
}

# The window scripts' common frame: a work folder, the server's and the game's
# pids, and on exit both stopped and the folder removed (made writable first, for
# a script that took write access away inside it).
window_test_setup() {
  work=$(mktemp -d)
  xvfb_pid=""
  game_pid=""
  trap window_test_cleanup EXIT
}
window_test_cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  chmod -R u+w "$work" 2>/dev/null
  rm -rf "$work"
}

# Prints the id of the game's window once it appears. Status 1 if the game
# ($game_pid) ends first or TENTHS tenths of a second pass (default 300).
game_window() {
  local wid=""
  for _ in $(seq "${1:-300}"); do
    wid=$(xdotool search --name '^Quillomere$' 2>/dev/null | head -n1)
    [ -n "$wid" ] && { echo "$wid"; return 0; }
    kill -0 "$game_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Waits until the game's start-up report appears in LOG. Status 1 if the game
# ends first or 30 s pass.
first_frame_in() {
  for _ in $(seq 300); do
    grep -q "first frame presented" "$1" && return 0
    kill -0 "$game_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Fails the test: the message, then the end of each non-empty file of $work named
# in fail_logs (a script may set its own list).
fail_logs="game.log xvfb.log"
fail() {
  echo "FAIL: $*"
  local f
  for f in $fail_logs; do
    [ -s "$work/$f" ] && { echo "--- $f"; tail -n 60 "$work/$f"; }
  done
  exit 1
}

# A copy of the game in BUILD_DIR beside a data folder of its own (the pictures,
# sounds and levels linked from the build): what it saves (options.txt when the
# window changes, the key assignment) stays out of the build tree. Sets `game`.
# The stage without its pursuer, in the game folder's data ($1): tests about the window
# need a stage that waits for them, and she catches a player who stands within a second.
calm_stage() {
  local src
  src=$(readlink -f "$1/csv")
  rm "$1/csv"
  mkdir "$1/csv"
  cp "$src"/* "$1/csv/"
  sed -i 's/kaede:\([0-9-]*\)/\1/' "$1/csv/stage.csv"
  grep -q "kaede:" "$1/csv/stage.csv" && return 1
  return 0
}

private_game() {
  mkdir -p "$work/game/data"
  cp "$1/quillomere" "$work/game/"
  local d
  for d in csv gazo oto; do ln -s "$(cd "$1/data/$d" && pwd)" "$work/game/data/$d"; done
  game="$work/game/quillomere"
}
