#!/usr/bin/env bash
# Builds the web page into build-web/ with Debian's emscripten and serves it on loopback,
# printing the address. With --build-only it builds and stops.
#   tools/web.sh [--build-only] [--port N]
set -euo pipefail
cd "$(dirname "$0")/.."

port=8080
serve=1
while [ $# -gt 0 ]; do
    case "$1" in
        --build-only) serve=0 ;;
        --port) port="$2"; shift ;;
        *) echo "usage: tools/web.sh [--build-only] [--port N]" >&2; exit 2 ;;
    esac
    shift
done

tools/install-deps.sh build web
export NODE_PATH=/usr/share/nodejs  # emcc's JavaScript optimiser needs acorn from there
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release \
    -DPLUMTREL_TESTS=OFF -DPLUMTREL_BENCH=OFF > /dev/null
cmake --build build-web -j"$(nproc)"

if [ "$serve" = 1 ]; then
    echo "Plumtrel is at http://127.0.0.1:$port/ (Ctrl-C stops it)"
    exec python3 -m http.server --bind 127.0.0.1 --directory build-web "$port"
fi
