#!/usr/bin/env bash
# Usage: scripts/bench.sh [GOOGLE BENCHMARK OPTION...]
# Runs the benchmarks, prints their table and writes build/release/bench.json. What the client logs
# meanwhile goes to build/release/bench.log.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh release talvane-bench >&2
SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null \
  build/release/talvane-bench --benchmark_out=build/release/bench.json --benchmark_out_format=json "$@" |
  tee build/release/bench.log | grep --line-buffered -E '^(Benchmark |---|[A-Za-z]+/)'
