#!/usr/bin/env bash
# Shows the step-through of a seeded scene's clip in a real X window under Xvfb,
# photographs the last crossing step, a chain step and the finished pieces, and checks
# that each crossing the core reports carries its mark's colour there: green where
# red's boundary enters blue, orange where it leaves, white where they only touch.
#   clip_steps_xvfb_test.sh <view-shot executable> <directory for the screenshots>
set -euo pipefail
export QT_QPA_PLATFORM=xcb  # a real window, whatever the suite runs the other tests on
view_shot=$1
out_dir=$2
mkdir -p "$out_dir"
source "$(dirname "$0")/../xvfb_server.sh"
rm -f "$out_dir"/view_shot_steps_*.png

report=$(run_in_xvfb 1024x768x24 "$view_shot" --seed 20241 --size 1000x740 --shots "$out_dir" \
    --clip-steps)
echo "$report" | grep '^steps '

pixel() {  # prints "r,g,b" of one pixel of a screenshot
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

declare -A colour=([entry]="0,160,0" [exit]="255,128,0" [touch]="255,255,255")
mapfile -t crossings < <(echo "$report" | awk '$1 == "crossing" { print $2, $3, $4 }')
[ "${#crossings[@]}" -gt 0 ] || { echo "FAIL: the scene has no crossings"; exit 1; }

failures=0
checked=0
for line in "${crossings[@]}"; do
    read -r mark x y <<<"$line"
    # A mark that another one nearly covers cannot show its own colour at its centre.
    crowded=0
    for other in "${crossings[@]}"; do
        read -r _ ox oy <<<"$other"
        if [ "$ox $oy" != "$x $y" ] && [ $(((ox - x) ** 2 + (oy - y) ** 2)) -lt 256 ]; then
            crowded=1
        fi
    done
    [ "$crowded" -eq 0 ] || continue
    for shot in view_shot_steps_crossings.png view_shot_steps_end.png; do
        got=$(pixel "$out_dir/$shot" "$x" "$y")
        checked=$((checked + 1))
        if [ "$got" != "${colour[$mark]}" ]; then
            echo "FAIL: $mark mark at ($x, $y) of $shot: got $got, expected ${colour[$mark]}"
            failures=$((failures + 1))
        fi
    done
done
echo "checked $checked marks, $failures wrong"

# The chain step shows a chain of red's boundary inside blue in magenta.
magenta=$(convert "$out_dir/view_shot_steps_chain.png" -fill black +opaque '#ff00ff' -fill white -opaque '#ff00ff' \
    -format '%[fx:int(mean*w*h+0.5)]' info:)
if [ "$magenta" -lt 30 ]; then
    echo "FAIL: the chain step shows $magenta magenta pixels"
    failures=$((failures + 1))
fi
# The finished step fills the pieces yellow.
yellow=$(convert "$out_dir/view_shot_steps_end.png" -fill black +opaque '#ffff00' -fill white -opaque '#ffff00' \
    -format '%[fx:int(mean*w*h+0.5)]' info:)
if [ "$yellow" -lt 2000 ]; then
    echo "FAIL: the finished step shows $yellow yellow pixels"
    failures=$((failures + 1))
fi
echo "magenta $magenta, yellow $yellow pixels"
exit "$failures"
