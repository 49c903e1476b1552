#!/usr/bin/env bash
# Drives clipora like a person on a virtual X server: start, Ctrl+P, Enter, watch the
# pieces drift and hold still at their reunion, checking screenshots as it goes.
# Usage: e2e_xvfb_test.sh <clipora binary> <folder for the screenshots>
set -euo pipefail

app=$1
shots=$2
width=1280
height=800
source "$(dirname "$0")/xvfb_support.sh"

start_clipora

view="$width"x$((height - 120))+0+60
menu_bar="$width"x20+0+0
tool_bar=120x28+0+20
status_bar="$width"x22+0+$((height - 22))

shot start
[ "$(xdotool getwindowname "$window")" = Clipora ] || fail "window title"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -eq "$width" ] && [ "$HEIGHT" -eq "$height" ] || fail "window is ${WIDTH}x${HEIGHT}, not maximised"
echo "ok: window titled Clipora, ${WIDTH}x${HEIGHT}"
at_least "menu texts" "$(count start "$menu_bar" black)" 40
at_least "play button triangle" "$(count start "$tool_bar" '#2e9d3a')" 20
at_least "help button circle" "$(count start "$tool_bar" '#1e70d8')" 20
at_least "status bar text" "$(count start "$status_bar" black)" 40
at_least "empty view background" "$(count start "$view" '#fff5dd')" 500000
at_most "no red before Play" "$(count start "$view" red)" 0
# The three lock panes only: the scene's state pane sits just left of them.
lock_panes=145x22+$((width - 145))+$((height - 22))
at_most "lock panes unlit" "$(count start "$lock_panes" black)" 0

xdotool key Caps_Lock Scroll_Lock
wait_for_pixels locks "$lock_panes" black at_least 40
at_least "CAP and SCRL lit" "$(count locks "$lock_panes" black)" 40
xdotool key Caps_Lock Scroll_Lock
wait_for_pixels unlocked "$lock_panes" black at_most 0
at_most "lock panes unlit again" "$(count unlocked "$lock_panes" black)" 0

xdotool key ctrl+p
wait_until "Ctrl+P to play" state_is state Spinning
frames_later 3
shot playing
at_least "red polygon" "$(count playing "$view" red)" 2000
at_least "blue polygon" "$(count playing "$view" blue)" 2000
at_most "no yellow before clipping" "$(count playing "$view" yellow)" 0

xdotool key Return
wait_until "Enter to clip" state_like 'Clipped: *'
shot clipped
at_least "yellow intersection" "$(count clipped "$view" yellow)" 500
at_least "magenta outline" "$(count clipped "$view" magenta)" 100

# The pieces drift out and back, then hold still at their reunion, and drift again after
# it. The pause's length and the 50 ms steps are the controller's, checked there against
# a fake clock; here the pictures show each phase, and the bounds are generous.
pauses_before=$(state_of pauses)
shot drift1
frames_later 3
shot drift2
state_is pauses "$pauses_before" || fail "a pause began a moment after the clip"
same_in "$view" drift1 drift2 && fail "the pieces did not drift after the clip"
echo "ok: the pieces drift"
wait_for_pause
began=$(date +%s%N)
shot still1
shot still2
still_in_pause || fail "the pause ended within two shots"
same_in "$view" still1 still2 || fail "the scene moved during the reunion pause"
wait_until "the end of the pause" state_is pausing 0
held=$(ms_since "$began")
[ "$held" -le 10000 ] || fail "the pause held the scene for ${held} ms"
frames_later 3
shot drifting-again
same_in "$view" still1 drifting-again && fail "the pieces did not drift after the pause"
echo "ok: the reunion pause held the scene still for about ${held} ms, then the pieces drifted on"

kill -0 "$app_pid" || fail "clipora exited during the run"

# The pause holds the scene, not the window: a menu asked for during it shows while the
# pause lasts.
wait_for_pause
menu_closed || fail "a window besides the main one is open before the menu"
asked=$(date +%s%N)
xdotool key alt+f
wait_until "the File menu" menu_open
shown=$(ms_since "$asked")
still_in_pause || fail "the File menu showed only after the pause (${shown} ms after Alt+F)"
shot pause-menu
echo "ok: File menu shows during the pause, ${shown} ms after Alt+F"
xdotool key Escape Escape
wait_until "the File menu to close" menu_closed

# Whether the view looks the same in two shots: same_view <shot> <shot>.
same_view() { same_in "$view" "$1" "$2"; }

# After a route through the menus or the toolbar, with two polygons turning, the scene
# keys do their jobs: Ctrl+P stops, Space makes a new scene, Enter clips it, Right steps
# it, F1 shows the help. Ends as it began, with the help hidden: a clipped scene would
# reach a reunion pause, which holds keys back until it ends.

keys_work() {
  local route=$1 frames scenes
  xdotool mousemove 640 500
  xdotool key ctrl+p
  wait_until "$route: Ctrl+P to stop" state_is state Stopped
  sync_input
  frames=$(state_of frames)
  shot "$route-stopped"
  shot "$route-still"
  sync_input
  state_is frames "$frames" || fail "$route: frames went on after Ctrl+P"
  same_view "$route-stopped" "$route-still" || fail "$route: Ctrl+P did not stop the animation"
  scenes=$(state_of scenes)
  xdotool key space
  wait_until "$route: Space to make a scene" past scenes "$scenes"
  shot "$route-reset"
  same_view "$route-still" "$route-reset" && fail "$route: Space did not make a new scene"
  at_most "$route: Space leaves two polygons" "$(count "$route-reset" "$view" yellow)" 0
  xdotool key Return
  wait_until "$route: Enter to clip" state_like 'Clipped: *'
  shot "$route-clipped"
  at_least "$route: Enter clips" "$(count "$route-clipped" "$view" yellow)" 500
  frames=$(state_of frames)
  xdotool key Right
  wait_until "$route: Right to step" past frames "$frames"
  shot "$route-stepped"
  same_view "$route-clipped" "$route-stepped" && fail "$route: Right did not step the scene"
  xdotool key F1
  timeout 30 xdotool search --sync --onlyvisible --name '^Help Dialog$' >/dev/null ||
    fail "$route: F1 did not show the help"
  xdotool key Escape
  wait_until "$route: Esc to hide the help" help_hidden
  scenes=$(state_of scenes)
  xdotool key space ctrl+p
  wait_until "$route: Space and Ctrl+P to play a new scene" state_is state Spinning
  past scenes "$scenes" || fail "$route: Space made no new scene"
  echo "ok: $route, then Ctrl+P, Space, Enter, Right and F1"
}

# Clears the clipped scene, whose reunion pause would hold the keys back.
scenes=$(state_of scenes)
xdotool key space
wait_until "Space to make a new scene" past scenes "$scenes"
keys_work start
xdotool key alt+f
wait_until "Alt+F to open the File menu" menu_open
xdotool key Escape Escape
wait_until "Esc Esc to close the File menu" menu_closed
keys_work alt-f-esc-esc
xdotool key alt
sync_input
xdotool key alt
keys_work alt-tap-twice
xdotool mousemove 15 10 click 1
wait_until "a click to open the File menu" menu_open
xdotool key Escape
wait_until "Esc to close the File menu" menu_closed
keys_work mouse-menu-esc
xdotool mousemove 48 10 click 1
wait_until "a click to open the Edit menu" menu_open
xdotool mousemove 90 29 click 1  # Edit > Reset Scene
wait_until "the Edit menu to close" menu_closed
keys_work menu-item
xdotool mousemove 25 34 click 1
wait_until "the Play button to stop" state_is playing 0
xdotool click 1  # Play, twice: stopped, then playing again
wait_until "the Play button to play" state_is playing 1
keys_work toolbar-button

# File > Exit through the menu's mnemonics; a sanitizer build reports leaks on the way out.
xdotool windowfocus --sync "$window"
xdotool key alt+f
wait_until "Alt+F to open the File menu" menu_open
xdotool key x
ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_until "File > Exit to end clipora" ended
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || { cat "$shots/clipora.log" >&2; fail "clipora ended with status $status"; }
echo "ok: File > Exit ends clipora with status 0"
echo "PASS"
