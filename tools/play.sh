#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in its window. Extra arguments go to
# the game (--level N, --headless, --screenshot FILE --after SECONDS; see the README).
set -euo pipefail
cd "$(dirname "$0")/.."

# The window needs a display: say so before the install and the build, not after them.
windowed=1
for arg in "$@"; do
    case "$arg" in
        --headless | --help | -h) windowed=0 ;;
    esac
done
if [ "$windowed" = 1 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 << 'EOF_'
tools/play.sh: no display for the game's window (neither DISPLAY nor WAYLAND_DISPLAY is set).
Play on a desktop or through ssh -X, or without a display:
  tools/play.sh --headless --level 1     plays level 1 without a window, prints the state it ends in
                                         (--script FILE drives it, see the README)
  xvfb-run -a tools/play.sh --level 1 --screenshot shot.png --after 5
                                         a picture of the window 5 s in, on a virtual display
                                         (tools/install-deps.sh xvfb installs xvfb-run)
EOF_
    exit 1
fi

tools/install-deps.sh build window

build=build
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPLUMTREL_TESTS=OFF -DPLUMTREL_BENCH=OFF \
    -DPLUMTREL_WINDOW=ON > /dev/null
cmake --build "$build" -j"$(nproc)" --target plumtrel
exec "$build/plumtrel" "$@"
