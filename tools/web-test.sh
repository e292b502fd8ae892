#!/usr/bin/env bash
# Builds the web page and plays it in headless Chromium as a phone (tests/web/). Installs
# Chromium, Node and playwright-core (from the npm registry, as locked) when they are missing;
# Playwright never downloads a browser of its own.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh chromium nodejs
# Debian packs npm apart from nodejs; other builds of nodejs bring their own.
command -v npm > /dev/null || tools/install-deps.sh npm
tools/web.sh --build-only
if [ ! -d tests/web/node_modules/playwright-core ]; then
    (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
fi
echo "== browser test"
node tests/web/browser-test.mjs build-web --screenshot build-web/browser-test.png
