#!/usr/bin/env bash
# Builds the game and plays every level with several seeds and player profiles (as many games
# at once as there are processors), then writes the balance report into docs/balance/.
# Takes a few minutes; not part of the test run. Extra arguments go to tools/balance_report.py
# (for example --levels 1-10 --seeds 3, or --from-csv to redraw the report without playing).
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j"$(nproc)" --target plumtrel > /dev/null
# Debian's interpreter, which has Debian's matplotlib for the plots.
exec "${PYTHON:-/usr/bin/python3}" tools/balance_report.py --binary "$build/plumtrel" \
    --jobs "$(nproc)" "$@"
