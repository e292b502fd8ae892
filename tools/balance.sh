#!/usr/bin/env bash
# Builds the game and plays every level with several seeds and player profiles (as many games
# at once as there are processors, or JOBS), then writes the balance report into docs/balance/.
# Takes a few minutes; not part of the test run. Extra arguments go to tools/balance_report.py
# (for example --levels 1-10 --seeds 3, or --from-csv to redraw the report without playing).
#
# `tools/balance.sh fit [--write]` instead measures how far each profile flies in how much clock
# and fits the world table to it (tools/balance_fit.py); --write puts the fit into
# assets/tuning/worlds.json.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh build tests balance
build=build
jobs=${JOBS:-$(nproc)}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j"$jobs" --target plumtrel > /dev/null
# Debian's interpreter, which has Debian's matplotlib for the plots.
python=${PYTHON:-/usr/bin/python3}
if [ "${1:-}" = fit ]; then
    shift
    exec "$python" tools/balance_fit.py --binary "$build/plumtrel" --jobs "$jobs" "$@"
fi
exec "$python" tools/balance_report.py --binary "$build/plumtrel" --seeds 20 \
    --jobs "$jobs" "$@"
