#!/usr/bin/env bash
# Draws and edits two polygons in clipora on a virtual X server with xdotool, checking
# screenshots: two squares drawn by clicks, a drag through a crossing shape (dashed),
# refused on release, undo, and Start Clipping on the drawn squares.
# Usage: editing_xvfb_test.sh <clipora binary> <folder for the screenshots>
set -euo pipefail

app=$1
shots=$2
width=1280
height=800
source "$(dirname "$0")/xvfb_support.sh"

start_clipora

view="$width"x$((height - 120))+0+60
status_bar=600x22+0+$((height - 22))

xdotool key ctrl+d
sync_input
click 300 250
click 500 250
shot first_clicks
at_least "placed vertices show" "$(count first_clicks 10x10+295+245 red)" 16
at_least "the first edge shows" "$(count first_clicks 160x3+320+249 red)" 100
click 500 450
double_click 300 450
square 400 350 200
shot drawn
# The red square less the overlap, the blue likewise: 200x200 each less 100x100.
at_least "red square" "$(count drawn 200x200+300+250 red)" 25000
at_least "blue square" "$(count drawn 200x200+400+350 blue)" 25000
at_most "nothing drawn outside" "$(count drawn 200x200+700+100 red)" 0

# Drag the red square's top right corner over its left side: the outline turns dashed
# while the drag lasts, and the release brings the square back.
xdotool mousemove 500 250 mousedown 1
sync_input
xdotool mousemove 400 300
sync_input
xdotool mousemove 200 350
sync_input
shot crossing
at_least "status bar says why" "$(count crossing "$status_bar" black)" 150
xdotool mouseup 1
sync_input
shot refused
at_least "last good shape kept" "$(count refused 200x200+300+250 red)" 25000

# A drag that keeps the square simple, then undo.
xdotool mousemove 500 250 mousedown 1
sync_input
xdotool mousemove 560 200
sync_input
xdotool mouseup 1
sync_input
shot moved
at_least "moved corner shows red" "$(count moved 40x30+510+215 red)" 200
xdotool key ctrl+z
sync_input
shot undone
at_most "undo takes the corner back" "$(count undone 40x30+510+215 red)" 0

# File > Save Scene As..., a new random scene, File > Open Scene...: the same picture.
# The file dialogs take a typed path; the suffix is added when left out.
file_dialog() {
  local dialog
  xdotool key alt+f
  wait_until "Alt+F to open the File menu" menu_open
  xdotool key "$1"
  dialog=$(timeout 30 xdotool search --sync --onlyvisible --name "$3" | head -n 1) || fail "no dialog titled $3"
  xdotool windowfocus --sync "$dialog"
  xdotool type --delay 10 "$2"
  xdotool key Return
  wait_until "the dialog titled $3 to close" menu_closed
  # Without a window manager nothing gives the main window the keyboard back.
  xdotool windowfocus --sync "$window"
  sync_input
}
rm -f "$shots/squares.json" "$shots/exported.png"
file_dialog a "$shots/squares" '^Save Scene As$'
[ -s "$shots/squares.json" ] || fail "File > Save Scene As... wrote no squares.json"
grep -q '"version": 1' "$shots/squares.json" || fail "squares.json has no version"
echo "ok: File > Save Scene As... wrote squares.json"
scenes=$(state_of scenes)
xdotool key space
wait_until "Space to make a new scene" past scenes "$scenes"
file_dialog o "$shots/squares.json" '^Open Scene$'
shot reopened
changed=$(compare -metric AE "$shots/undone.png" "$shots/reopened.png" null: 2>&1 || true)
[ "${changed%% *}" = 0 ] || fail "the reopened scene differs from the saved one in $changed pixels"
echo "ok: File > Open Scene... shows the saved scene again"

xdotool key Return
wait_until "Enter to clip" state_like 'Clipped: *'
shot clipped
at_least "yellow intersection of the drawn squares" "$(count clipped 100x100+400+350 yellow)" 8000

file_dialog e "$shots/exported.png" '^Export Picture$'
[ -s "$shots/exported.png" ] || fail "File > Export Picture... wrote no exported.png"
picture=$(identify -format %wx%h "$shots/exported.png")
at_least "exported picture shows the clipping" "$(convert "$shots/exported.png" -fuzz 20% -fill '#123456' \
  -opaque yellow -fuzz 0 -fill black +opaque '#123456' -fill white -opaque '#123456' \
  -format '%[fx:int(mean*w*h+0.5)]' info:)" 8000
echo "ok: File > Export Picture... wrote a $picture PNG"

kill -0 "$app_pid" || fail "clipora exited during the run"
echo "PASS"
