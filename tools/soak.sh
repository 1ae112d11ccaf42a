#!/usr/bin/env bash
# Soak: the runner's seeded random player (tools/sim/random_input.cpp) plays from
# the title for FRAMES frames, then for a tenth of that from each other scene row,
# so that scenes the route from the title does not reach yet are played as well.
# Logic only (--no-draw): every object's update and draw runs, the platform
# draws no pixels. Fails on a crash, a sanitizer report or a non-zero exit.
#
#   tools/soak.sh BUILD_DIR FRAMES [SEED]
#
# BUILD_DIR/quillomere-sim is run with the data of QM_DATA (default build/data),
# so a sanitizer build without its own data can be soaked. With FRAMES of 100 000
# or more, resident memory is printed every 100 000 frames of the title run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: tools/soak.sh BUILD_DIR FRAMES [SEED]}
frames=${2:?usage: tools/soak.sh BUILD_DIR FRAMES [SEED]}
seed=${3:-1}
data=${QM_DATA:-build/data}
sim="$build/quillomere-sim"
[ -x "$sim" ] || { echo "soak: $sim is not built"; exit 1; }
[ -d "$data" ] || { echo "soak: no data folder $data"; exit 1; }

# Rows of the scene table other than the title (row 7 is empty).
rows=(1 2 3 4 5 6 8 9 10 11)
progress=()
[ "$frames" -ge 100000 ] && progress=(--progress 100000)

export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

run() {  # LABEL SEED ARGS...
  local label=$1 seed=$2 log
  shift 2
  log=$(mktemp)
  if ! "$sim" --data "$data" --no-draw --random "$seed" "$@" 2>"$log"; then
    tail -n 60 "$log"
    echo "soak: $label failed (seed $seed)"
    rm -f "$log"
    exit 1
  fi
  if grep -q "runtime error\|Sanitizer" "$log"; then
    grep -m 20 "runtime error\|Sanitizer" "$log"
    echo "soak: $label: sanitizer report (seed $seed)"
    rm -f "$log"
    exit 1
  fi
  grep "resident\|frames by scene" "$log" | sed "s/^quillomere-sim: /soak: $label: /"
  rm -f "$log"
}

run "title, $frames frames" "$seed" --frames "$frames" "${progress[@]}"
for row in "${rows[@]}"; do
  run "row $row, $((frames / 10)) frames" $((seed * 16 + row)) --scene "$row" \
    --frames $((frames / 10))
done
echo "soak: clean, seed $seed, $frames frames from the title and $((frames / 10)) from each of ${#rows[@]} other rows"
