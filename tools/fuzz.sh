#!/usr/bin/env bash
# Builds the level-file fuzzer with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs it for a short fixed
# time over the seed corpus. Exits non-zero when the fuzzer finds a crash.
# FUZZ_SECONDS overrides the run time (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ not found, skipped"
  exit 0
fi

CC=clang CXX=clang++ cmake -S tools/fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz --target level_fuzz -j2

# New inputs go to the first folder; the committed seeds stay as they are.
mkdir -p build-fuzz/corpus build-fuzz/artifacts
log=build-fuzz/fuzz.log
if ! ./build-fuzz/level_fuzz -max_total_time="${FUZZ_SECONDS:-20}" -max_len=8192 \
  -artifact_prefix=build-fuzz/artifacts/ build-fuzz/corpus tools/fuzz/corpus >"$log" 2>&1; then
  tail -n 60 "$log"
  echo "fuzz: the level fuzzer failed; the input is in build-fuzz/artifacts/ (full log: $log)"
  exit 1
fi
echo "fuzz: level files clean ($(grep -o 'Done [0-9]* runs' "$log"))"
