#!/usr/bin/env bash
# Clipora at a scale factor, under a window manager on a virtual X server whose screen
# has the given size in logical pixels at that factor: maximised and un-maximised, with
# the explanation panel docked on the left as kept from an earlier run, the window's frame
# lies in the work area, the status bar is on the screen, and the polygons lie wholly in
# the view. A new random scene is made for a view of ordinary size: in a smaller one (a
# small screen at scale 2) it is fitted to the view rather than cut off.
# Usage: window_scaling_xvfb_test.sh <clipora binary> <window manager> <folder for screenshots>
#        <scale> <logical WxH>
set -euo pipefail

app=$1
manager=$2
shots=$3
scale=$4
width=$(awk -v s="$scale" -v w="${5%x*}" 'BEGIN { printf "%d", w * s }')
height=$(awk -v s="$scale" -v h="${5#*x}" 'BEGIN { printf "%d", h * s }')
source "$(dirname "$0")/xvfb_support.sh"

# The panel's place as an earlier run left it, in the test's own settings.
mkdir -p "$XDG_CONFIG_HOME/Clipora"
printf '[explanationPanel]\narea=left\n' >"$XDG_CONFIG_HOME/Clipora/Clipora.conf"

"$manager" >"$shots/manager.log" 2>&1 &
helper_pids+=($!)
manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until "$manager to start" manager_running

QT_SCALE_FACTOR=$scale "$app" --seed 7 >"$shots/clipora.log" 2>&1 &
app_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Clipora$' | head -n 1) ||
  fail "no window titled Clipora"
xdotool windowfocus --sync "$window"

# The work area the manager gives windows: sets work_x, work_y, work_w, work_h.
read -r work_x work_y work_w work_h < <(xprop -root _NET_WORKAREA | awk -F'[=,]' '{ print $2, $3, $4, $5 }')

# The window with its frame, in screen pixels: sets frame_x, frame_y, frame_w, frame_h.
frame_geometry() {
  local info left right top bottom
  info=$(xwininfo -id "$window")
  read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | awk -F'[=,]' '{ print $2, $3, $4, $5 }')
  frame_x=$(($(awk '/Absolute upper-left X/ { print $4 }' <<<"$info") - left))
  frame_y=$(($(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info") - top))
  frame_w=$(($(awk '/Width:/ { print $2 }' <<<"$info") + left + right))
  frame_h=$(($(awk '/Height:/ { print $2 }' <<<"$info") + top + bottom))
}

# Whether a place WxH+X+Y lies within the work area, give or take `slack` pixels.
in_work_area() {
  local w h x y slack=${2:-0}
  IFS='x+' read -r w h x y <<<"$1"
  [ "$x" -ge $((work_x - slack)) ] && [ "$y" -ge $((work_y - slack)) ] &&
    [ $((x + w)) -le $((work_x + work_w + slack)) ] && [ $((y + h)) -le $((work_y + work_h + slack)) ]
}
# One logical pixel in screen pixels: where the manager's frame is an odd number of screen
# pixels, the window's logical size rounds up by a pixel that the screen cuts off.
logical_pixel=$(awk -v s="$scale" 'BEGIN { printf "%d", s == int(s) ? s : int(s) + 1 }')

maximised() {
  local state
  state=$(xprop -id "$window" _NET_WM_STATE)
  [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}
not_maximised() { ! maximised; }

# The window has settled once the view reports the place it has on the screen now.
view_settled() {
  local place
  place=$(state_of viewplace)
  [ -n "$place" ] && [ "$place" != hidden ] || return 1
  local vw vh vx vy
  IFS='x+' read -r vw vh vx vy <<<"$place"
  frame_geometry
  [ "$vx" -ge "$frame_x" ] && [ $((vx + vw)) -le $((frame_x + frame_w + logical_pixel)) ]
}

# The window, its status bar and the panel at the scale: check_fits <what>.
check_fits() {
  frame_geometry
  in_work_area "${frame_w}x${frame_h}+${frame_x}+${frame_y}" ||
    fail "$1: the window's frame ${frame_w}x${frame_h}+${frame_x}+${frame_y} leaves the work area ${work_w}x${work_h}+${work_x}+${work_y}"
  in_work_area "$(state_of statusplace)" "$logical_pixel" || fail "$1: the status bar at $(state_of statusplace) is off the work area"
  echo "ok: $1 at scale $scale: frame ${frame_w}x${frame_h}+${frame_x}+${frame_y} in the work area, status bar at $(state_of statusplace)"
}

# Pixels unlike the background within the view, and on its rim: a polygon cut by the
# view's edge reaches the rim. Sets inside and rim.
drawn_pixels() { convert "$1" "${@:2}" -format '%[fx:int(mean*w*h+0.5)]' info:; }
count_polygon_pixels() {
  local vw vh vx vy
  IFS='x+' read -r vw vh vx vy <<<"$(state_of viewplace)"
  # The background is (255, 245, 221); anything else is drawn. The place's edges, rounded
  # from logical pixels, may show a pixel of what borders the view: they are left out.
  local mask="$shots/mask-$1.png"
  convert "$shots/$1.png" -crop "${vw}x${vh}+${vx}+${vy}" +repage -shave "${logical_pixel}x${logical_pixel}" \
    -fill black -opaque 'rgb(255,245,221)' \
    -fill white +opaque black "$mask"
  inside=$(drawn_pixels "$mask")
  rim=$((inside - $(drawn_pixels "$mask" -shave 2x2)))
}

check_polygons_in_view() {
  count_polygon_pixels "$1"
  [ "$inside" -gt 20000 ] || fail "$1: only $inside pixels of polygons in the view"
  [ "$rim" -eq 0 ] || fail "$1: $rim pixels of polygons on the rim of the view: the polygons are cut"
  echo "ok: $1 at scale $scale: $inside pixels of polygons in the view, none on its rim"
}

wait_until "the window to open maximised" maximised
sync_input
# The step-through shows the panel; Esc leaves it for the demo with the panel still on.
xdotool key ctrl+p ctrl+Right
wait_until "the step-through" state_like 'Step 1 of *'
xdotool key Escape
wait_until "the demo again" state_like 'Spinning'
xdotool key ctrl+p
wait_until "the animation to stop" state_is playing 0
wait_until "the maximised window to settle" view_settled
check_fits "maximised"

# A double-click on the title bar un-maximises it.
frame_geometry
xdotool mousemove $((frame_x + frame_w / 2)) $((frame_y + 5))
xdotool click --repeat 2 --delay 100 1
wait_until "the title bar's double-click to un-maximise the window" not_maximised
wait_until "the un-maximised window to settle" view_settled
sync_input
check_fits "un-maximised"

# New polygons at the centre of the view as it is now, and the step-through's first step over them.
scenes=$(state_of scenes)
xdotool key space
wait_until "a new scene" past scenes "$scenes"
sync_input
shot "scale-$scale-demo"
check_polygons_in_view "scale-$scale-demo"
xdotool key ctrl+Right
wait_until "the step-through" state_like 'Step 1 of *'
sync_input
shot "scale-$scale-steps"
check_fits "un-maximised in the step-through"
check_polygons_in_view "scale-$scale-steps"

# The panel is on the left, as kept, and scrolls rather than growing the window.
IFS='x+' read -r _ _ view_x _ <<<"$(state_of viewplace)"
frame_geometry
[ $((view_x - frame_x)) -gt $((150 * ${scale%.*})) ] || fail "the view starts at ${view_x}: the panel is not on its left"
echo "ok: the panel is docked on the left (the view starts $((view_x - frame_x)) pixels into the frame)"
echo "PASS"
