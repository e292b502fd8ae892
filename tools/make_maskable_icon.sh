#!/usr/bin/env bash
# Makes web/icon-maskable-512.png from web/icon.svg: the art shrunk into the middle 70%, on a
# square of the icon's green that reaches every edge, so that a phone's mask of any shape
# (a circle cuts down to the middle 80%) never crops the bird or the tiles.
#   tools/make_maskable_icon.sh   (needs rsvg-convert: apt-get install librsvg2-bin)
set -euo pipefail
cd "$(dirname "$0")/.."

art=$(sed -e '1d' -e '$d' web/icon.svg)  # the drawing without its <svg> element
rsvg-convert --width 512 --height 512 --format png --output web/icon-maskable-512.png << EOF2
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512">
  <rect width="512" height="512" fill="#2f7d4f"/>
  <g transform="translate(256 256) scale(0.7) translate(-256 -256)">
$art
  </g>
</svg>
EOF2
echo "wrote web/icon-maskable-512.png"
