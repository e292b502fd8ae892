#!/usr/bin/env bash
# Builds the web page and plays it in headless Chromium as a phone (tests/web/). Installs
# Chromium, Node and playwright-core (from the npm registry, as locked) when they are missing;
# Playwright never downloads a browser of its own.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh build web browser
tools/web.sh --build-only
echo "== browser test"
node tests/web/browser-test.mjs build-web --screenshot build-web/browser-test.png
