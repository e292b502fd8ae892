#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the unit tests, the
# formatting check and the scripted scenarios.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh

build=build
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j"$(nproc)"

echo "== formatting"
mapfile -t sources < <(git ls-files 'src/*.cpp' 'src/*.hpp' 'tests/*.cpp' 'tests/*.hpp' 'bench/*.cpp')
clang-format --dry-run -Werror "${sources[@]}"

echo "== unit tests, scripted scenarios and window tests"
# The window tests need a display: without one, Xvfb provides it.
if [ -n "${DISPLAY:-}" ]; then
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
else
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
fi

# The web build in a real browser (its own script, so that it stays one separate stage).
tools/web-test.sh
