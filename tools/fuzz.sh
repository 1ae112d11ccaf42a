#!/usr/bin/env bash
# Builds the loaders' fuzzers with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs them over their seed
# corpora. Exits non-zero when a fuzzer finds a crash.
#
#   tools/fuzz.sh                   every target for FUZZ_SECONDS each (default 10)
#   tools/fuzz.sh TARGET [SECONDS]  one target (level, config, save, png, script, tmx, options)
#
# The seeds of TARGET are tools/fuzz/corpus/TARGET/; inputs found on the way go
# to build-fuzz/corpus/TARGET/, crashes to build-fuzz/artifacts/TARGET/. A crash
# becomes a fixed bug with its input added to the seeds.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(level config save png script tmx options)
if [ $# -gt 0 ]; then
  case " ${targets[*]} " in
    *" $1 "*) ;;
    *) echo "fuzz: unknown target '$1' (one of: ${targets[*]})"; exit 2 ;;
  esac
  targets=("$1")
fi
seconds="${2:-${FUZZ_SECONDS:-10}}"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ not found, skipped"
  exit 0
fi

CXX=clang++ cmake -S tools/fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j2 --target "${targets[@]/%/_fuzz}"

status=0
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/artifacts/$t"
  log="build-fuzz/$t.log"
  dict=()
  [ -f "tools/fuzz/$t.dict" ] && dict=("-dict=tools/fuzz/$t.dict")
  # New inputs go to the first folder; the committed seeds stay as they are.
  # One process, one target at a time: the machine stays usable on a long run.
  if ./build-fuzz/"${t}_fuzz" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
    -rss_limit_mb=2048 "${dict[@]}" -artifact_prefix="build-fuzz/artifacts/$t/" \
    "build-fuzz/corpus/$t" "tools/fuzz/corpus/$t" >"$log" 2>&1; then
    echo "fuzz: $t clean ($(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -n1))"
  else
    tail -n 60 "$log"
    echo "fuzz: the $t fuzzer failed; the input is in build-fuzz/artifacts/$t/ (full log: $log)"
    status=1
  fi
done
exit "$status"
