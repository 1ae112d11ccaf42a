#!/usr/bin/env bash
# Times the game's first frame against the floor: a bare SDL2 program that opens
# video and audio and presents one frame (tools/startup_floor). Both run in turn,
# game then floor, RUNS times, on one virtual X server with SDL's disk audio
# driver writing to /dev/null, so a slow spell of the shared machine falls on
# both alike. Each run's time is from launch (fork and exec, the shared libraries,
# everything before main) to the line that says the first frame was presented,
# read as it is written; the processor time is every thread's by then.
# Prints each pair, the medians and the game's median as a multiple of the floor's.
# Usage: tools/startup_compare.sh [BUILD_DIR] [RUNS] [AUDIO_DRIVER]
set -u
build=${1:-build}
runs=${2:-10}
driver=${3:-disk}
game="$build/quillomere"
floor="$build/quillomere-startup-floor"
for p in "$game" "$floor"; do
  [ -x "$p" ] || { echo "$p is not built" >&2; exit 1; }
done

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
export SDL_AUDIODRIVER=$driver SDL_DISKAUDIOFILE=/dev/null SDL_DISKAUDIODELAY=0
ticks=$(getconf CLK_TCK)

# One launch of "$@": sets ms (launch to the report), cpu (ms) and said (the report).
launch() {
  rm -f "$work/pipe"
  mkfifo "$work/pipe"
  ms="" cpu="" said=""
  local t0 t1="" line pid
  t0=$EPOCHREALTIME
  "$@" 2>"$work/pipe" &
  pid=$!
  while IFS= read -r line; do
    case $line in
      *"first frame presented"*) t1=$EPOCHREALTIME said=$line; break ;;
    esac
  done <"$work/pipe"
  cpu=$(awk -v t="$ticks" '{print ($14 + $15) * 1000 / t}' "/proc/$pid/stat" 2>/dev/null)
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  [ -n "$t1" ] || return 1
  ms=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.0f", (b - a) * 1000 }')
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "audio driver $driver, load average $(cut -d' ' -f1-3 /proc/loadavg)"
: >"$work/game" ; : >"$work/floor"
for run in $(seq "$runs"); do
  launch "$game" || { echo "run $run: the game presented no first frame"; continue; }
  g_ms=$ms g_cpu=$cpu g_said=${said#quillomere: }
  launch "$floor" || { echo "run $run: the floor presented no first frame"; continue; }
  echo "$g_ms" >>"$work/game"
  echo "$ms" >>"$work/floor"
  echo "run $run: game $g_ms ms (CPU $g_cpu ms), floor $ms ms (CPU $cpu ms); game says: $g_said"
done
[ -s "$work/game" ] || exit 1
gm=$(median <"$work/game")
fm=$(median <"$work/floor")
echo "median from launch: game $gm ms, floor $fm ms, game / floor $(awk -v g="$gm" -v f="$fm" 'BEGIN { printf "%.2f", g / f }')"
