#!/usr/bin/env bash
# Usage: scripts/fuzz.sh SECONDS [FUZZER...]
# Runs each fuzz target, or those named, for that long. Corpora and findings are kept in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS [FUZZER...]}
shift

fuzzers=("$@")
((${#fuzzers[@]})) || mapfile -t fuzzers < <(find fuzz -name '*.cpp' -exec basename {} .cpp \; | sort)

scripts/setup.sh clang-16 libclang-rt-16-dev
scripts/build.sh fuzz "${fuzzers[@]}"

for fuzzer in "${fuzzers[@]}"; do
  corpus=build/fuzz/corpus/$fuzzer
  dictionary=$(find fuzz -name "$fuzzer.dict")
  mkdir -p "$corpus"
  echo "== $fuzzer"
  "build/fuzz/$fuzzer" -max_total_time="$seconds" -verbosity=0 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/$fuzzer-" ${dictionary:+-dict="$dictionary"} "$corpus"
done
