#!/usr/bin/env bash
# Usage: ./test.sh [--sanitize] [CTEST OPTION...]
# Builds and runs every test. No display is needed.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

preset=release
if [[ ${1:-} == --sanitize ]]; then
  preset=sanitize
  shift
fi

scripts/build.sh "$preset"
ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
