#!/usr/bin/env bash
# Usage: scripts/build.sh PRESET [TARGET...]
# Installs what is missing and builds the targets, or all of them, in build/PRESET.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:?usage: scripts/build.sh PRESET [TARGET...]}
shift

scripts/setup.sh
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
[[ -e compile_commands.json ]] || ln -sf "build/$preset/compile_commands.json" .
cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}
