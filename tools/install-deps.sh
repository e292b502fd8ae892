#!/usr/bin/env bash
# Installs the Debian packages Plumtrel needs to build, play and test, when they are missing.
# Runs apt-get through sudo unless already root. Further packages may be named as arguments.
set -euo pipefail

packages=(
    build-essential cmake pkg-config       # compiler and build
    googletest libgtest-dev libbenchmark-dev  # unit tests and benchmarks
    nlohmann-json3-dev                     # tuning tables, stars file, settings
    clang-format                           # formatting check
    clang libclang-rt-14-dev llvm          # fuzz targets (libFuzzer), sanitizer reports
    libglfw3-dev libgles-dev libgl1-mesa-dri  # the window and its OpenGL ES 3.0 context
    libstb-dev                             # font atlas and PNG screenshots
    libopenal-dev                          # sound
    xvfb xauth                             # a display for the window tests
)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
