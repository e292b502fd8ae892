#!/usr/bin/env bash
# Installs what is missing of the package groups named, all in one apt-get run (through sudo
# unless already root), so that a long command asks for a password once, at its start.
#   build       compiler, CMake and the header libraries of the game and the web page
#   window      the desktop window, its OpenGL ES 3.0 context and its sound
#   tests       GoogleTest, Google Benchmark, and Python for the scenarios and the autoplayer
#   format      clang-format, for the formatting check
#   sanitizers  clang with its sanitizers and libFuzzer, and llvm-symbolizer for their reports
#   xvfb        a display for the window tests when there is none
#   web         emscripten, for the web page, and brotli and gzip for its compressed copies
#   browser     Chromium, Node and npm, then playwright-core and Lighthouse from the npm registry
#               (as locked in tests/web/package-lock.json) for the browser tests and the audit
#   balance     Python with matplotlib, for the balance report
#   tools/install-deps.sh build window
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A groups=(
    [build]="build-essential cmake pkg-config nlohmann-json3-dev libstb-dev zlib1g-dev"
    [window]="libglfw3-dev libgles-dev libgl1-mesa-dri libopenal-dev"
    [tests]="googletest libgtest-dev libbenchmark-dev python3"
    [format]="clang-format"
    [sanitizers]="clang libclang-rt-14-dev llvm"
    [xvfb]="xvfb xauth"
    [web]="emscripten node-acorn python3 brotli gzip"
    [browser]="chromium nodejs"
    [balance]="python3 python3-matplotlib"
)

packages=()
browser=0
for group in "$@"; do
    if [ -z "${groups[$group]:-}" ]; then
        echo "unknown package group: $group (one of: ${!groups[*]})" >&2
        exit 2
    fi
    read -ra members <<< "${groups[$group]}"
    packages+=("${members[@]}")
    [ "$group" != browser ] || browser=1
done
# Debian packs npm apart from nodejs; other builds of nodejs bring their own.
if [ "$browser" = 1 ] && ! command -v npm > /dev/null; then
    packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
        [[ " ${missing[*]} " == *" $p "* ]] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    asRoot=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo > /dev/null || {
            echo "missing packages: ${missing[*]}; run this as root, or install sudo" >&2
            exit 1
        }
        asRoot=(sudo)
    fi
    echo "installing: ${missing[*]}"
    "${asRoot[@]}" apt-get update -qq
    # Through env, since sudo drops the variables of its caller.
    "${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The browser test's driver, from the npm registry. Playwright never downloads a browser of its
# own: the test drives Debian's Chromium.
if [ "$browser" = 1 ] && { [ ! -d tests/web/node_modules/playwright-core ] ||
                           [ ! -d tests/web/node_modules/lighthouse ]; }; then
    echo "installing playwright-core and lighthouse into tests/web/node_modules from the npm registry"
    if ! (cd tests/web &&
        PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error); then
        cat >&2 << EOF
npm ci failed in tests/web (the error is above). It fetches playwright-core and lighthouse from the registry
$(npm config get registry 2> /dev/null || echo "that 'npm config get registry' names"). Check that:
  - this machine reaches that registry (a proxy goes in HTTPS_PROXY, or npm config set proxy URL);
  - a proxy that signs with its own certificate is trusted: npm config set cafile FILE.pem, or
    NODE_EXTRA_CA_CERTS=FILE.pem in the environment;
  - the registry is the one meant: npm config get registry (npm config set registry URL).
EOF
        exit 1
    fi
fi
