#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-asan/ and runs them on their seed corpora in
# tests/fuzz/corpus/<target>/, several at once. With no target named it runs them all.
#   tools/fuzz.sh                          every target for FUZZ_SECONDS seconds (default 15)
#   FUZZ_SECONDS=600 tools/fuzz.sh SettingsFuzz
# Inputs that find new paths are kept in build-asan/corpus/<target>/; a crash, a leak, a hang
# or a failed check stops that target, saves the input in build-asan/crashes/ and makes the
# script fail. Replay one input: build-asan/<target> build-asan/crashes/<file>
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh build tests sanitizers

source tools/sanitizer-options.sh

# The sanitizer build of the test command; only the fuzz targets and their libraries are built.
build=build-asan
seconds=${FUZZ_SECONDS:-15}
cmake -S . -B "$build" "${sanitizerOptions[@]}" > /dev/null
cmake --build "$build" -j"$(nproc)" --target plumtrel_fuzz

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    mapfile -t targets < <(cd tests/fuzz && ls -- *Fuzz.cpp | sed 's/\.cpp$//')
fi
mkdir -p "$build/crashes"
# The targets write their inputs as files (and the settings store syncs them to disk): in
# memory they run several times faster.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi

# One target: its output goes to build-asan/<target>.log, its closing line to the terminal.
fuzz() {
    local target=$1 log="$build/$1.log"
    mkdir -p "$build/corpus/$target"
    if "$build/$target" -max_total_time="$seconds" -timeout=10 \
        -artifact_prefix="$build/crashes/$target-" \
        "$build/corpus/$target" "tests/fuzz/corpus/$target" > "$log" 2>&1; then
        echo "fuzz $target: $(grep -E '^#[0-9]+' "$log" | tail -n 1)"
    else
        # The report from its first line, and where the input was saved.
        echo "fuzz $target FAILED:"
        sed -n '/ERROR: \|runtime error: \|deadly signal/,$p' "$log" | head -n 50
        grep -F 'Test unit written to' "$log" || tail -n 20 "$log"
        return 1
    fi
}

# As many targets at once as there are cores; each runs for the full time.
failed=0
running=0
for target in "${targets[@]}"; do
    [ -x "$build/$target" ] || { echo "no fuzz target $target"; exit 1; }
    if [ "$running" -ge "$(nproc)" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
    fuzz "$target" &
    running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done
if [ "$failed" -ne 0 ]; then
    echo "fuzzing found a fault (inputs in $build/crashes/)"
    exit 1
fi
