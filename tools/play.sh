#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh

build=build
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPLUMTREL_TESTS=OFF -DPLUMTREL_BENCH=OFF > /dev/null
cmake --build "$build" -j"$(nproc)" --target plumtrel
exec "$build/plumtrel" "$@"
