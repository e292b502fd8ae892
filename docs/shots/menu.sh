#!/bin/sh
# The menu pictures and the frame times of a dragged list. Run from the repository root after
# building the plumtrel target; the program is the first argument (build/plumtrel unless given).
# Each run gets a data folder of its own; the pictures use a fixed seed so that the scenery
# behind the menu is the same every time.
set -e
program=${1:-build/plumtrel}
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
stars_to() {  # a stars file with levels 1 to $2 completed, in data folder $1
    mkdir -p "$shots/$1"
    items=$(seq 1 "$2" | sed 's/.*/{"levelID":&,"numberOfStars":3}/' | paste -sd, -)
    printf '{ "Items": [%s] }' "$items" > "$shots/$1/levelData.json"
}
returning() {  # a player who has seen the tutorial, in data folder $1
    mkdir -p "$shots/$1"
    printf '{"tutorialPlayed":1}' > "$shots/$1/settings.json"
}
returning fresh
PLUMTREL_DATA_DIR="$shots/fresh" xvfb-run -a -s "-screen 0 1280x1024x24" "$program" \
    --seed 9 --script docs/shots/menu-world1.txt
stars_to twenty 20
returning twenty
printf '{"tutorialPlayed":1,"Coins":135}' > "$shots/twenty/settings.json"  # the purse shows
PLUMTREL_DATA_DIR="$shots/twenty" xvfb-run -a -s "-screen 0 1280x1024x24" "$program" \
    --seed 9 --script docs/shots/menu-world3.txt
PLUMTREL_DATA_DIR="$shots/twenty" xvfb-run -a -s "-screen 0 1280x1024x24" "$program" \
    --frame-times --script docs/shots/menu-drag.txt
