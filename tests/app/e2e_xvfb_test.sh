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

sleep 1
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
sleep 0.8
shot locks
at_least "CAP and SCRL lit" "$(count locks "$lock_panes" black)" 40
xdotool key Caps_Lock Scroll_Lock
sleep 0.8
shot unlocked
at_most "lock panes unlit again" "$(count unlocked "$lock_panes" black)" 0

xdotool key ctrl+p
sleep 1
shot playing
at_least "red polygon" "$(count playing "$view" red)" 2000
at_least "blue polygon" "$(count playing "$view" blue)" 2000
at_most "no yellow before clipping" "$(count playing "$view" yellow)" 0

xdotool key Return
sleep 0.3
shot clipped
at_least "yellow intersection" "$(count clipped "$view" yellow)" 500
at_least "magenta outline" "$(count clipped "$view" magenta)" 100

# Out 1.5 s, back 1.5 s, then 2.5 s still: frames a third of a second apart must
# show motion and, later, a run that does not change.
previous=
moving=0
still_since=
longest_still=0
for i in $(seq -w 1 24); do
  sleep 0.33
  shot "drift$i"
  now=$(date +%s.%N)
  if [ -n "$previous" ]; then
    changed=$(compare -metric AE "$shots/$previous.png" "$shots/drift$i.png" null: 2>&1 || true)
    if [ "${changed%% *}" = 0 ]; then
      still_since=${still_since:-$previous_time}
      longest_still=$(awk -v a="$now" -v b="$still_since" -v l="$longest_still" 'BEGIN { d = a - b; print (d > l ? d : l) }')
    else
      moving=$((moving + 1))
      still_since=
    fi
  fi
  previous=drift$i
  previous_time=$now
done
[ "$moving" -ge 3 ] || fail "the pieces did not drift ($moving changing frames)"
echo "ok: drifting ($moving changing frames)"
# Motion changes every frame; only the pause holds a picture across several of them.
awk -v l="$longest_still" 'BEGIN { exit !(l >= 0.6 && l <= 3.2) }' ||
  fail "no pause at the reunion (longest still stretch ${longest_still}s)"
echo "ok: pause at the reunion (still for ${longest_still}s)"

kill -0 "$app_pid" || fail "clipora exited during the run"

# The pause holds the scene, not the window: a menu asked for during it shows at once.
# Right of the File menu's reach, so that an open menu does not count as motion.
scene_area=$((width - 320))x$((height - 200))+320+100
visible_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
wait_for_pause "$scene_area"
[ "$(visible_windows)" -eq 1 ] || fail "a window besides the main one is open before the menu"
asked=$(date +%s%N)
xdotool key alt+f
shown=
while [ "$(ms_since "$asked")" -lt 2000 ]; do
  if [ "$(visible_windows)" -ge 2 ]; then
    shown=$(ms_since "$asked")
    break
  fi
  sleep 0.01
done
[ -n "$shown" ] || fail "File menu did not open during the pause"
shot pause-menu
same_in "$scene_area" "$paused" pause-menu || fail "the scene moved before the menu showed: not a test of the pause"
[ "$shown" -le 200 ] || fail "File menu took ${shown} ms to show during the pause"
echo "ok: File menu shows ${shown} ms after Alt+F during the pause"
xdotool key Escape Escape

# Whether the view looks the same in two shots: same_view <shot> <shot>.
same_view() { same_in "$view" "$1" "$2"; }

# After a route through the menus or the toolbar, with two polygons turning, the scene
# keys do their jobs: Ctrl+P stops, Space makes a new scene, Enter clips it, Right steps
# it, F1 shows the help. Ends as it began, with the help hidden: a clipped scene would
# reach a reunion pause, which holds keys back until it ends.
keys_work() {
  local route=$1
  xdotool mousemove 640 500
  xdotool key ctrl+p
  sleep 0.3
  shot "$route-stopped"
  sleep 0.3
  shot "$route-still"
  same_view "$route-stopped" "$route-still" || fail "$route: Ctrl+P did not stop the animation"
  xdotool key space
  sleep 0.3
  shot "$route-reset"
  same_view "$route-still" "$route-reset" && fail "$route: Space did not make a new scene"
  at_most "$route: Space leaves two polygons" "$(count "$route-reset" "$view" yellow)" 0
  xdotool key Return
  sleep 0.3
  shot "$route-clipped"
  at_least "$route: Enter clips" "$(count "$route-clipped" "$view" yellow)" 500
  xdotool key Right
  sleep 0.3
  shot "$route-stepped"
  same_view "$route-clipped" "$route-stepped" && fail "$route: Right did not step the scene"
  xdotool key F1
  timeout 5 xdotool search --sync --onlyvisible --name '^Help Dialog$' >/dev/null ||
    fail "$route: F1 did not show the help"
  xdotool key Escape
  for _ in $(seq 1 30); do
    xdotool search --onlyvisible --name '^Help Dialog$' >/dev/null || break
    sleep 0.1
  done
  xdotool key space ctrl+p
  echo "ok: $route, then Ctrl+P, Space, Enter, Right and F1"
}

xdotool key space
sleep 2.6
keys_work start
xdotool key alt+f
sleep 0.3
xdotool key Escape Escape
keys_work alt-f-esc-esc
xdotool key alt
sleep 0.2
xdotool key alt
keys_work alt-tap-twice
xdotool mousemove 15 10 click 1
sleep 0.3
xdotool key Escape
keys_work mouse-menu-esc
xdotool mousemove 48 10 click 1
sleep 0.3
xdotool mousemove 90 29 click 1  # Edit > Reset Scene
keys_work menu-item
xdotool mousemove 25 34 click 1
sleep 0.2
xdotool click 1  # Play, twice: stopped, then playing again
keys_work toolbar-button

# File > Exit through the menu's mnemonics; a sanitizer build reports leaks on the way out.
xdotool windowfocus --sync "$window"
xdotool key alt+f
sleep 0.5
xdotool key x
for _ in $(seq 1 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "File > Exit did not end clipora"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || { cat "$shots/clipora.log" >&2; fail "clipora ended with status $status"; }
echo "ok: File > Exit ends clipora with status 0"
echo "PASS"
