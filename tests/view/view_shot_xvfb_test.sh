#!/usr/bin/env bash
# Shows the view in a real X window under Xvfb with a fixed seed, photographs the
# screen, and checks the colours: the two polygons mixed by NOT-XOR at the centre of
# the view, then the yellow clip result there after Start Clipping.
#   view_shot_xvfb_test.sh <view-shot executable> <directory for the screenshots>
set -euo pipefail
export QT_QPA_PLATFORM=xcb  # a real window, whatever the suite runs the other tests on
view_shot=$1
out_dir=$2
mkdir -p "$out_dir"
source "$(dirname "$0")/../xvfb_server.sh"
rm -f "$out_dir"/view_shot_*.png

geometry=$(run_in_xvfb 1024x768x24 "$view_shot" --seed 20241 --size 800x600 --shots "$out_dir" | grep '^view ')
read -r _ left top width height <<<"$geometry"
cx=$((left + width / 2))
cy=$((top + height / 2))

pixel() {  # prints "r,g,b" of one pixel of a screenshot
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

failures=0
expect() {  # expect <file> <x> <y> <r,g,b> <what>
    local got
    got=$(pixel "$out_dir/$1" "$2" "$3")
    if [ "$got" != "$4" ]; then
        echo "FAIL: $5 at ($2, $3) of $1: got $got, expected $4"
        failures=$((failures + 1))
    else
        echo "ok: $5 at ($2, $3) of $1 is $got"
    fi
}

# Red then blue mixed by NOT-XOR over the background (255, 245, 221).
expect view_shot_two_polygons.png "$cx" "$cy" "0,245,34" "red and blue mixed"
expect view_shot_two_polygons.png $((left + 3)) $((top + 3)) "255,245,221" "background"
expect view_shot_clipped.png "$cx" "$cy" "255,255,0" "the clip result"
expect view_shot_clipped.png $((left + 3)) $((top + 3)) "255,245,221" "background"
exit "$failures"
