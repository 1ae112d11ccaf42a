#!/usr/bin/env bash
# Measures the game's start-up: runs the real window on a virtual X server with a
# real mixer device (SDL's disk driver, writing to /dev/null) and prints, per run,
# the times the game reports itself (from main to every asset loaded, and to the
# first presented frame), the time from launch until that report appears, and
# the CPU time the process had used by then, all threads together.
# Usage: tools/startup_time.sh [BUILD_DIR] [RUNS] [AUDIO_DRIVER]
set -u
build=${1:-build}
runs=${2:-5}
driver=${3:-disk}
game="$build/quillomere"
[ -x "$game" ] || { echo "$game is not built" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
ticks=$(getconf CLK_TCK)

echo "audio driver $driver, load average $(cut -d' ' -f1-3 /proc/loadavg)"
for run in $(seq "$runs"); do
  : >"$work/err"
  t0=$(date +%s%N)
  SDL_AUDIODRIVER=$driver SDL_DISKAUDIOFILE=/dev/null SDL_DISKAUDIODELAY=0 "$game" 2>"$work/err" &
  pid=$!
  for _ in $(seq 6000); do
    grep -q "first frame presented" "$work/err" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.005
  done
  t1=$(date +%s%N)
  cpu=$(awk -v t="$ticks" '{print ($14 + $15) * 1000 / t}' "/proc/$pid/stat" 2>/dev/null)
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  line=$(grep "first frame presented" "$work/err") || { echo "run $run: no first frame"; continue; }
  echo "run $run: ${line#quillomere: }; launch to report $(((t1 - t0) / 1000000)) ms; CPU ${cpu} ms"
done
