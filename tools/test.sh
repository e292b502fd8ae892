#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Without arguments it runs
# every stage below in order; name stages to run only those (tools/test.sh asan).
#   format  the formatting check
#   suite   unit tests, scripted scenarios and window tests, Release build in build/
#   asan    the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer in
#           build-asan/, which also holds the fuzz targets
#   monkey  random play over the whole game on the sanitizer build of build-asan/ (asan builds
#           it), a fixed list of seeds, with the game's state checked after every command
#   fuzz    every fuzz target for FUZZ_SECONDS seconds (default 15), see tools/fuzz.sh
#   web     the web page built with emscripten and played in headless Chromium (tools/web-test.sh)
# The first stage that fails stops the script with a non-zero status.
set -euo pipefail
cd "$(dirname "$0")/.."

source tools/sanitizer-options.sh

format() {
    echo "== formatting"
    mapfile -t sources < <(git ls-files 'src/*.cpp' 'src/*.hpp' 'tests/*.cpp' 'tests/*.hpp' \
        'bench/*.cpp')
    clang-format --dry-run -Werror "${sources[@]}"
    echo "formatting: ${#sources[@]} files clean"
}

# Configures the build folder with every option that decides what is built set here, so
# whatever configured the folder before (tools/play.sh leaves the tests out), the whole suite
# is built and run; ctest fails when it finds no test.
buildAndRunSuite() {
    local build=$1
    shift
    cmake -S . -B "$build" -DPLUMTREL_TESTS=ON -DPLUMTREL_WINDOW=ON "$@" > /dev/null
    cmake --build "$build" -j"$(nproc)"
    # The window tests need a display: without one, Xvfb provides it.
    local display=()
    [ -n "${DISPLAY:-}" ] || display=(xvfb-run -a -s "-screen 0 1280x1024x24")
    "${display[@]}" ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$(nproc)"
}

suite() {
    echo "== unit tests, scripted scenarios and window tests"
    buildAndRunSuite build -DCMAKE_BUILD_TYPE=Release -DPLUMTREL_BENCH=ON -DPLUMTREL_SANITIZE=OFF \
        -DPLUMTREL_FUZZ=OFF
}

# The sanitizer build: clang at -O1 with line tables, asserts on, and the fuzz targets built
# from the same libraries for the fuzz stage.
asan() {
    echo "== the suite under AddressSanitizer and UndefinedBehaviorSanitizer"
    buildAndRunSuite build-asan "${sanitizerOptions[@]}"
}

# A fixed list of seeds for about a minute on two cores; tools/monkey.py plays longer ones.
monkey() {
    echo "== the monkey on the sanitizer build"
    [ -x build-asan/plumtrel ] || { echo "monkey: no build-asan/plumtrel, run asan first" >&2; exit 1; }
    python3 tools/monkey.py build-asan/plumtrel --seeds 1-40 --steps 250 --jobs 2 \
        --work build-asan/monkey
}

fuzz() {
    echo "== fuzz targets"
    tools/fuzz.sh
}

# The web build in a real browser: the page built with emscripten, played as a phone.
web() {
    echo "== the web build in headless Chromium"
    tools/web-test.sh
}

# The package groups of tools/install-deps.sh that each stage needs.
declare -A stageGroups=(
    [format]="format"
    [suite]="build window tests xvfb"
    [asan]="build window tests xvfb sanitizers"
    [monkey]="build tests sanitizers"
    [fuzz]="build tests sanitizers"
    [web]="build web browser"
)

stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=(format suite asan monkey fuzz web)
groups=()
for stage in "${stages[@]}"; do
    if [ -z "${stageGroups[$stage]:-}" ]; then
        echo "unknown stage: $stage (format, suite, asan, monkey, fuzz or web)" >&2
        exit 2
    fi
    read -ra needed <<< "${stageGroups[$stage]}"
    groups+=("${needed[@]}")
done
# Everything the stages need, installed before the first of them: a later stage never stops
# to ask for a password, and a failed download shows in the first minute, not the last.
tools/install-deps.sh "${groups[@]}"
for stage in "${stages[@]}"; do
    "$stage"
done
echo "all stages passed: ${stages[*]}"
