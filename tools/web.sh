#!/usr/bin/env bash
# Builds the web page into build-web/ with Debian's emscripten, packs it (content-hashed
# module files, the service worker's file list, brotli and gzip copies: tools/web_pack.py) and
# serves it on loopback with the headers a host should send (tools/web_server.py), printing
# the address. With --build-only it builds, packs and stops. CMAKE_BUILD_PARALLEL_LEVEL sets the build's
# job count (default: every core).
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
cmake --build build-web -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
tools/web_pack.py build-web

if [ "$serve" = 1 ]; then
    echo "Plumtrel is at http://127.0.0.1:$port/ (Ctrl-C stops it)"
    exec tools/web_server.py build-web --port "$port"
fi
