#!/usr/bin/env bash
# Builds the web page and plays it in headless Chromium as a phone (tests/web/): the game, then
# the app around it (offline, updates, headers) and an audit of the page. Installs
# Chromium, Node, playwright-core and Lighthouse (from the npm registry, as locked) when missing;
# Playwright never downloads a browser of its own.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh build web browser
tools/web.sh --build-only
echo "== browser test"
node tests/web/browser-test.mjs build-web --screenshot build-web/browser-test.png
echo "== app test (offline play, saves, a new version, the server's headers)"
node tests/web/app-test.mjs build-web
echo "== audit (Lighthouse as a phone: accessibility, best practices, console)"
node tests/web/audit.mjs build-web
