#!/usr/bin/env bash
# Draws a red polygon with two holes in clipora on a virtual X server (Shift+double-click
# closes a ring and goes on with the same polygon), a blue square over it, and clips them:
# the intersection is yellow with both holes left open, blue showing through them.
# Usage: holes_xvfb_test.sh <clipora binary> <folder for the screenshots>
set -euo pipefail

app=$1
shots=$2
width=1280
height=800
source "$(dirname "$0")/xvfb_support.sh"

# A square of side `side` from its top left corner, closed by Shift+double-click.
ring_then_more() {
  local x=$1 y=$2 side=$3
  click "$x" "$y"
  click $((x + side)) "$y"
  click $((x + side)) $((y + side))
  xdotool keydown shift
  double_click "$x" $((y + side))
  xdotool keyup shift
  sync_input
}

start_clipora

# Red: 250..650 by 200..600, with holes 300..400 and 500..600 by 300..400.
xdotool key ctrl+d
sync_input
ring_then_more 250 200 400
ring_then_more 300 300 100
square 500 300 100
# Blue: 280..680 by 260..660, over both holes.
square 280 260 400
shot drawn
at_least "red around the holes" "$(count drawn 20x150+260+300 red)" 2800
at_most "no red in the first hole" "$(count drawn 60x60+320+320 red)" 0
at_most "no red in the second hole" "$(count drawn 60x60+520+320 red)" 0
at_least "blue through the first hole" "$(count drawn 60x60+320+320 blue)" 3500

xdotool key Return
wait_until "Enter to clip" state_like 'Clipped: 1 piece'
shot clipped
at_least "yellow intersection" "$(count clipped 200x150+300+430 yellow)" 29000
at_least "yellow between the holes" "$(count clipped 60x60+420+320 yellow)" 3500
for hole in 320 520; do
  at_most "no yellow in the hole at x $hole" "$(count clipped 60x60+$hole+320 yellow)" 0
  at_least "blue through the hole at x $hole" "$(count clipped 60x60+$hole+320 blue)" 3500
done

kill -0 "$app_pid" || fail "clipora exited during the run"
echo "PASS"
