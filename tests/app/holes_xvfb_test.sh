#!/usr/bin/env bash
# Draws a red polygon with two holes in clipora on a virtual X server (Shift+double-click
# closes a ring and goes on with the same polygon), a blue square over it, and clips them:
# the intersection is yellow with both holes left open, blue showing through them. Then
# every operation, chosen by its key with the clip on show, and its step-through's first,
# middle and last steps.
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

# Boxes of the drawing: where only red lies, only blue, both, and the first hole, where
# blue shows through red.
drawing=500x520+220+180
red_only=40x40+300+210
blue_only=40x40+400+610
both=40x40+430+430
in_hole=40x40+330+330

# Whether the yellow in a box of a shot is as the operation has it: yellow_as <shot> <what> <box> yes|no.
yellow_as() {
  if [ "$4" = yes ]; then
    at_least "$1: yellow where $2" "$(count "$1" "$3" yellow)" 1000
  else
    at_most "$1: no yellow where $2" "$(count "$1" "$3" yellow)" 0
  fi
}

# Key, label, and whether the result covers red only, blue only, both, and the holes.
for row in '1|Intersection|no|no|yes|no' '2|Union|yes|yes|yes|yes' '3|Red − Blue|yes|no|no|no' \
  '4|Blue − Red|no|yes|no|yes' '5|Exclusive Or|yes|yes|no|yes'; do
  IFS='|' read -r key label red_only_kept blue_only_kept both_kept hole_kept <<<"$row"
  xdotool key "ctrl+$key"
  wait_until "Ctrl+$key: $label" state_is operation "$label"
  wait_until "$label clipped" state_like 'Clipped: *'
  sync_input
  shot "clip-$key"
  yellow_as "clip-$key" "red only" "$red_only" "$red_only_kept"
  yellow_as "clip-$key" "blue only" "$blue_only" "$blue_only_kept"
  yellow_as "clip-$key" "both" "$both" "$both_kept"
  yellow_as "clip-$key" "the hole" "$in_hole" "$hole_kept"

  shoot_steps "steps-$key"
  state_is operation "$label" || fail "steps-$key: the operation pane shows '$(state_of operation)'"
  # The inputs are filled with their holes open, as outside the step-through.
  at_least "steps-$key-first: red input" "$(count "steps-$key-first" "$drawing" red)" 20000
  at_most "steps-$key-first: no red in the hole" "$(count "steps-$key-first" "$in_hole" red)" 0
  at_least "steps-$key-first: blue through the hole" "$(count "steps-$key-first" "$in_hole" blue)" 1000
  at_most "steps-$key-first: nothing joined yet" "$(count "steps-$key-first" "$drawing" yellow)" 0
  at_least "steps-$key-middle: kept chains" \
    "$(($(count "steps-$key-middle" "$drawing" magenta) + $(count "steps-$key-middle" "$drawing" cyan)))" 200
  yellow_as "steps-$key-last" "both" "$both" "$both_kept"
  yellow_as "steps-$key-last" "the hole" "$in_hole" "$hole_kept"
  yellow_as "steps-$key-last" "red only" "$red_only" "$red_only_kept"
  xdotool key Escape
  wait_until "Esc to leave the $label step-through" state_like 'Clipped: *'
done

kill -0 "$app_pid" || fail "clipora exited during the run"
echo "PASS"
