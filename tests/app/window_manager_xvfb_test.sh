#!/usr/bin/env bash
# Clipora under a window manager on a virtual X server: it opens maximised, un-maximises
# to three quarters of the screen with its title bar on the screen, the help dialog
# keeps one place between showings, and Alt+F4 asks before it loses a drawing.
# Usage: window_manager_xvfb_test.sh <clipora binary> <window manager> <folder for screenshots>
set -euo pipefail

app=$1
manager=$2
shots=$3
width=1280
height=800
source "$(dirname "$0")/xvfb_support.sh"

"$manager" >"$shots/manager.log" 2>&1 &
helper_pids+=($!)
manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until "$manager to start" manager_running

"$app" --seed 7 >"$shots/clipora.log" 2>&1 &
app_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Clipora$' | head -n 1) ||
  fail "no window titled Clipora"

# Client area of a window in screen coordinates: sets x, y, w, h.
client_geometry() {
  local info
  info=$(xwininfo -id "$1")
  x=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
  w=$(awk '/Width:/ { print $2 }' <<<"$info")
  h=$(awk '/Height:/ { print $2 }' <<<"$info")
}

# The height of a window's title bar and top border, as the manager reports it.
frame_top() {
  xprop -id "$1" _NET_FRAME_EXTENTS | awk -F'[=,]' '{ gsub(/ /, ""); print $4 }'
}

maximised() {
  local state
  state=$(xprop -id "$window" _NET_WM_STATE)
  [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}

# The view has its final size once the client area is the screen's width and the view
# has painted at that size.
view_width_is() {
  [[ $(state_of view) == "${1}x"* ]] || return 1
  client_geometry "$window"
  [ "$w" -eq "$1" ]
}
wait_until "the window to open maximised" maximised
wait_until "the view to fill the maximised window" view_width_is "$width"
shot maximised
client_geometry "$window"
[ "$w" -eq "$width" ] || fail "maximised window is $w wide, not $width"
echo "ok: opens maximised (${w}x${h} below a ${y}-pixel title bar)"

# A double-click on the title bar un-maximises it.
xdotool mousemove $((width / 2)) $((y / 2))
xdotool click --repeat 2 --delay 100 1
not_maximised() { ! maximised; }
wait_until "the title bar's double-click to un-maximise the window" not_maximised
wait_until "the view to fill the un-maximised window" view_width_is $((width * 3 / 4))
shot normal
client_geometry "$window"
top=$(frame_top "$window")
[ "$w" -eq $((width * 3 / 4)) ] && [ "$h" -eq $((height * 3 / 4)) ] ||
  fail "un-maximised client area is ${w}x${h}, not three quarters of ${width}x${height}"
[ $((y - top)) -ge 0 ] || fail "the title bar is off the screen (frame top at $((y - top)))"
centre_x=$((x + w / 2 - width / 2))
centre_y=$((y + h / 2 - height / 2))
[ "${centre_x#-}" -le 2 ] && [ "${centre_y#-}" -le $((top + 2)) ] ||
  fail "un-maximised window is off centre by ${centre_x}, ${centre_y}"
echo "ok: un-maximised to ${w}x${h} at ${x},${y}, title bar on the screen"

# The help dialog's window once the manager has framed it.
framed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }
help_window() {
  local help
  help=$(timeout 30 xdotool search --sync --onlyvisible --name '^Help Dialog$' | head -n 1) || return 1
  wait_until "the manager to frame the help" framed "$help"
  echo "$help"
}
hide_help() {
  xdotool key Escape
  wait_until "Esc to hide the help" help_hidden
}

xdotool windowfocus --sync "$window"
client_geometry "$window"
main_x=$x
main_y=$y
main_w=$w
main_h=$h
xdotool key F1
help=$(help_window) || fail "F1 did not show the help"
shot help-first
client_geometry "$help"
first_x=$x
first_y=$y
[ $((first_x - main_x)) -le 20 ] && [ $((first_y - main_y)) -le 120 ] ||
  fail "help is at ${first_x},${first_y}, not near the top left of the window at ${main_x},${main_y}"
# The scene turns at the centre of the view.
if [ $((main_x + main_w / 2)) -lt $((x + w)) ] && [ $((main_y + main_h / 2)) -lt $((y + h)) ]; then
  fail "help covers the centre of the view"
fi
echo "ok: help first shows at ${first_x},${first_y}, near the top left and clear of the scene"

hide_help
xdotool key F1
help=$(help_window) || fail "F1 did not show the help again"
client_geometry "$help"
[ "$x" -eq "$first_x" ] && [ "$y" -eq "$first_y" ] ||
  fail "help moved from ${first_x},${first_y} to ${x},${y} between showings"
echo "ok: help shows again at the same place"

# Whether the help's client area has left a place: moved_from <x> <y>.
moved_from() { client_geometry "$help"; [ "$x" -ne "$1" ] || [ "$y" -ne "$2" ]; }

# Drags a window by its title bar and waits until it has moved:
# drag_by_title <client x> <client y> <dx> <dy>.
drag_by_title() {
  local step
  xdotool mousemove $(($1 + 60)) $(($2 - 8))
  xdotool mousedown 1
  for step in 1 2 3 4 5; do
    xdotool mousemove $(($1 + 60 + step * $3 / 5)) $(($2 - 8 + step * $4 / 5))
  done
  xdotool mouseup 1
  wait_until "the help to move" moved_from "$1" "$2"
}

# Where the user puts it, it stays. Up and to the right: the list's rows make the dialog
# nearly as tall as the screen, and the manager would push one moved down back onto it.
drag_by_title "$x" "$y" 200 -40
client_geometry "$help"
moved_x=$x
moved_y=$y
[ "$moved_x" -ne "$first_x" ] || [ "$moved_y" -ne "$first_y" ] || fail "the help dialog could not be moved"
hide_help
xdotool key F1
help=$(help_window) || fail "F1 did not show the help a third time"
shot help-moved
client_geometry "$help"
[ "$x" -eq "$moved_x" ] && [ "$y" -eq "$moved_y" ] ||
  fail "help moved by the user to ${moved_x},${moved_y} came back at ${x},${y}"
echo "ok: help stays where the user moved it (${x},${y})"

# The reunion pause holds the scene, not the window: the help shows and moves during it.
hide_help
xdotool key ctrl+p Return
wait_for_pause
asked=$(date +%s%N)
xdotool key F1
help=$(help_window) || fail "F1 did not show the help during the pause"
shown=$(ms_since "$asked")
still_in_pause || fail "the help showed only after the pause (${shown} ms after F1)"
client_geometry "$help"
drag_by_title "$x" "$y" -150 -100
moved=$(ms_since "$asked")
still_in_pause || fail "the help moved only after the pause (${moved} ms after F1)"
shot pause-help-moved
echo "ok: during the pause the help shows after ${shown} ms and is dragged to ${x},${y} within ${moved} ms of F1"

# Alt+F4 goes through the manager; with a drawing not saved the window asks first, and
# Cancel keeps it and the drawing.
hide_help
wait_until "the pause to end" state_is pausing 0
xdotool windowfocus --sync "$window"
xdotool key ctrl+d
sync_input
IFS='x+' read -r _ _ view_x view_y <<<"$(state_of viewplace)"
square $((view_x + 100)) $((view_y + 100)) 100
square $((view_x + 150)) $((view_y + 150)) 100
titled() { [ "$(xdotool getwindowname "$window")" = "$1" ]; }
wait_until "the title to mark the unsaved drawing" titled 'Clipora*'
xdotool key alt+F4
wait_until "Alt+F4 to ask about the unsaved drawing" menu_open
shot close-asks
kill -0 "$app_pid" || fail "Alt+F4 closed the window with the drawing unsaved"
xdotool key Escape
wait_until "Cancel to close the question" menu_closed
sync_input
kill -0 "$app_pid" || fail "Cancel closed the window"
titled 'Clipora*' || fail "after Cancel the window is titled $(xdotool getwindowname "$window")"
echo "ok: Alt+F4 with a drawing unsaved asks first, and Cancel keeps the window"
echo "PASS"
