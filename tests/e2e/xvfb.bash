# Sourced by the window scripts: starts a virtual X server in $work and points
# DISPLAY at it. Sets xvfb_pid for the caller's cleanup; returns 1 if the server
# does not come up. -displayfd lets it pick a free display, so runs never collide.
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
