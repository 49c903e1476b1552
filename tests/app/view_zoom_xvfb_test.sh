#!/usr/bin/env bash
# Zooms, fits and pans clipora's view on a virtual X server with xdotool, counting the
# polygons' colours in screenshots: two squares drawn at the default zoom, Ctrl+= about
# the pointer, Ctrl+- twice, Fit (Ctrl+0), a wheel notch and a middle-button drag.
# Usage: view_zoom_xvfb_test.sh <clipora binary> <folder for the screenshots>
set -euo pipefail

app=$1
shots=$2
width=1280
height=800
source "$(dirname "$0")/xvfb_support.sh"

start_clipora

background='#FFF5DD'
# The box of a shot's background-coloured pixels, which is the view's, as WxH+X+Y.
background_box() {
  convert "$shots/$1.png" -fill black +opaque "$background" -fill white -opaque "$background" -format '%@' info:
}
# The box, in screen pixels, of what is painted over the background within the view.
painted_box() {
  local box
  box=$(convert "$shots/$1.png" -crop "$view" +repage -fill white +opaque "$background" \
    -fill black -opaque "$background" -format '%@' info:)
  read -r w h x y <<<"$(tr 'x+' '  ' <<<"$box")"
  echo "${w}x${h}+$((x + view_x))+$((y + view_y))"
}
# The red and the blue pixels within the view, together.
scene_pixels() { echo $(($(count "$1" "$view" red) + $(count "$1" "$view" blue))); }
# Whether a count lies within 7% of an expected one: near <what> <got> <expected>.
near() {
  local what=$1 got=$2 expected=$3
  [ $((100 * got)) -ge $((93 * expected)) ] && [ $((100 * got)) -le $((107 * expected)) ] ||
    fail "$what: $got pixels, expected about $expected"
  echo "ok: $what ($got pixels, about $expected)"
}
scale_not() { [ "$(state_of scale)" != "$1" ]; }
zoom_to() {
  xdotool key "$1"
  wait_until "$1 to zoom to $2" state_is scale "$2"
  sync_input
}

# The red square over the blue one, 200 pixels each, overlapping by 100x100.
xdotool key ctrl+d
sync_input
square 300 250 200
square 400 350 200
shot default
view=$(background_box default)
read -r view_w view_h view_x view_y <<<"$(tr 'x+' '  ' <<<"$view")"
[ "$view_w" = "$(state_of view | cut -dx -f1)" ] || fail "the view found in the shot ($view) is not the one reported"
base=$(scene_pixels default)
at_least "the two squares at the default zoom" "$base" 55000

# About the pointer at the corner the squares share: it stays where it is.
xdotool mousemove 500 450
zoom_to ctrl+equal 1.25
shot zoomed_in
near "Ctrl+= magnifies by 1.25" "$(scene_pixels zoomed_in)" $((base * 25 / 16))
# The overlap (green where NOT-XOR mixes the two) keeps its corner at the pointer.
at_least "the overlap still up left of the pointer" "$(count zoomed_in 10x10+488+438 lime)" 90
at_least "blue still down right of the pointer" "$(count zoomed_in 10x10+502+452 blue)" 90
zoom_to ctrl+minus 1
zoom_to ctrl+minus 0.8
shot zoomed_out
near "Ctrl+- twice shrinks to 0.8" "$(scene_pixels zoomed_out)" $((base * 16 / 25))

# Fit: the 300 pixels the squares span fill the view's height less its margins of 20.
xdotool key ctrl+0
wait_until "Ctrl+0 to fit" scale_not 0.8
sync_input
shot fitted
scale=$(state_of scale)
expected=$(awk -v b="$base" -v s="$scale" 'BEGIN { printf "%d", b * s * s }')
near "Fit shows both squares at scale $scale" "$(scene_pixels fitted)" "$expected"
read -r pw ph px py <<<"$(tr 'x+' '  ' <<<"$(painted_box fitted)")"
[ "$px" -ge $((view_x + 15)) ] && [ "$py" -ge $((view_y + 15)) ] &&
  [ $((px + pw)) -le $((view_x + view_w - 15)) ] && [ $((py + ph)) -le $((view_y + view_h - 15)) ] ||
  fail "Fit left the squares (${pw}x${ph}+${px}+${py}) outside the view's margins ($view)"
[ "$ph" -ge $((view_h - 48)) ] || fail "Fit left the squares ${ph} high in a view ${view_h} high"
centre_off=$(((2 * px + pw) / 2 - (2 * view_x + view_w) / 2))
[ "${centre_off#-}" -le 3 ] || fail "Fit put the squares' centre $centre_off pixels off the view's"
echo "ok: Fit shows the squares whole, ${pw}x${ph} in the view's $view"

# A notch of the wheel down zooms out about the pointer, as Ctrl+- does.
xdotool mousemove $((view_x + view_w / 2)) $((view_y + view_h / 2)) click 5
wait_until "the wheel to zoom out" scale_not "$scale"
sync_input
shot wheel
near "a wheel notch shrinks by 1.25" "$(scene_pixels wheel)" $((expected * 16 / 25))

# A middle-button drag moves the scene with the pointer.
left_band=300x${view_h}+${view_x}+${view_y}
at_most "nothing at the view's left before the drag" "$(count wheel "$left_band" red)" 0
xdotool mousemove 650 400 mousedown 2
sync_input
xdotool mousemove 500 400
sync_input
xdotool mousemove 350 400 mouseup 2
sync_input
shot panned
at_least "the drag brings red to the view's left" "$(count panned "$left_band" red)" 5000
near "the drag keeps the zoom" "$(scene_pixels panned)" "$(scene_pixels wheel)"

# The step-through at this zoom: its first crossing's mark, green, where the squares' edges
# cross as they show now (the red square's right side meets the blue one's top).
xdotool key ctrl+Right ctrl+Right ctrl+Right
wait_until "Ctrl+Right to reach step 3" state_like 'Step 3 of*'
sync_input
shot steps_zoomed
read -r bw bh bx by <<<"$(tr 'x+' '  ' <<<"$(painted_box panned)")"
corner_x=$((bx + bw * 2 / 3))
corner_y=$((by + bh / 3))
at_least "the entry mark where the zoomed squares cross" \
  "$(count steps_zoomed 24x24+$((corner_x - 12))+$((corner_y - 12)) '#00A000')" 40

kill -0 "$app_pid" || fail "clipora exited during the run"
echo "PASS"
