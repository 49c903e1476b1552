#!/usr/bin/env bash
# Clips one scene with each operation chosen by --operation, on a virtual X server, and
# checks by pixel counts where the yellow result lies: in the part only red covers, the
# part only blue covers and the part both cover. Then red inside blue, where red minus
# blue leaves nothing, and the status bar says so.
# Usage: operations_xvfb_test.sh <clipora binary> <folder for the screenshots>
set -euo pipefail

app=$1
shots=$2
width=1280
height=800
source "$(dirname "$0")/xvfb_support.sh"

# The server resets whenever its last client leaves, and refuses a client that comes
# meanwhile: a search that never ends stays connected while one clipora follows another.
xdotool search --sync --name '^no window has this name$' >/dev/null 2>&1 &
helper_pids+=($!)

# Two squares standing still at the default zoom, where a scene point is a view pixel:
# red over x 200-400, y 150-350, blue over x 320-520, y 230-430.
overlap=$shots/overlap.json
cat >"$overlap" <<'JSON'
{"version": 1, "polygons": [
  {"ring": [[-100, -100], [100, -100], [100, 100], [-100, 100]], "position": [300, 250], "angle": 0, "spin": 0},
  {"ring": [[-100, -100], [100, -100], [100, 100], [-100, 100]], "position": [420, 330], "angle": 0, "spin": 0}]}
JSON
inside=$shots/inside.json
cat >"$inside" <<'JSON'
{"version": 1, "polygons": [
  {"ring": [[-50, -50], [50, -50], [50, 50], [-50, 50]], "position": [400, 300], "angle": 0, "spin": 0},
  {"ring": [[-150, -150], [150, -150], [150, 150], [-150, 150]], "position": [400, 300], "angle": 0, "spin": 0}]}
JSON

# Starts clipora on a scene with an operation, clips it and takes the shot `name`: sets
# view (the view's place on the screen, WxH+X+Y).
clip_with() {
  local name=$1 operation=$2 scene=$3
  rm -f "$CLIPORA_STATE_FILE"
  "$app" --operation "$operation" "$scene" </dev/null >"$shots/$name.log" 2>&1 &
  app_pid=$!
  wait_until "the first frame with $operation" past frames 0
  window=$(xdotool search --sync --onlyvisible --pid "$app_pid" --name 'Clipora$' | head -n 1)
  xdotool windowfocus --sync "$window"
  sync_input
  xdotool key Return
  wait_until "Enter to clip with $operation" state_like 'Clipped: *'
  sync_input
  view=$(state_of viewplace)
  shot "$name"
}

# The region of a box of the scene, 40 pixels square from its top left corner: box <x> <y>.
box() {
  local x0 y0
  IFS=+ read -r _ x0 y0 <<<"$view"
  echo "40x40+$((x0 + $1))+$((y0 + $2))"
}

ended() { ! kill -0 "$app_pid" 2>/dev/null; }
stop_clipora() {
  kill "$app_pid"
  wait_until "clipora to end" ended
  wait "$app_pid" 2>/dev/null || true
  app_pid=
}

declare -A total
# Operation, its label, and whether the result covers only red, only blue and both.
for row in 'intersection|Intersection|no|no|yes' 'union|Union|yes|yes|yes' 'red-minus-blue|Red − Blue|yes|no|no' \
  'blue-minus-red|Blue − Red|no|yes|no' 'xor|Exclusive Or|yes|yes|no'; do
  IFS='|' read -r operation label red_only blue_only both <<<"$row"
  clip_with "$operation" "$operation" "$overlap"
  state_is operation "$label" || fail "$operation: the operation pane shows '$(state_of operation)'"
  for part in red_only blue_only both; do
    case $part in
      red_only) region=$(box 230 170) wanted=$red_only ;;
      blue_only) region=$(box 450 370) wanted=$blue_only ;;
      both) region=$(box 340 270) wanted=$both ;;
    esac
    if [ "$wanted" = yes ]; then
      at_least "$operation: yellow where $part" "$(count "$operation" "$region" yellow)" 1500
    else
      at_most "$operation: no yellow where $part" "$(count "$operation" "$region" yellow)" 0
    fi
  done
  total[$operation]=$(count "$operation" "$view" yellow)
  echo "ok: $operation: ${total[$operation]} yellow pixels in the view"
  stop_clipora
done

[ "${total[union]}" -gt $((total[intersection] * 4)) ] ||
  fail "the union's yellow (${total[union]}) is not far larger than the intersection's (${total[intersection]})"
echo "ok: the union's yellow is larger than the intersection's"
# The exclusive or is the union less the intersection, to within the outlines' pixels.
difference=$((total[union] - total[intersection] - total[xor]))
[ "${difference#-}" -lt 3000 ] ||
  fail "union ${total[union]} less intersection ${total[intersection]} is not the xor's ${total[xor]}"
echo "ok: the exclusive or's yellow is the union's less the intersection's"

# A seeded scene, clipped as a union where it happened to turn; the keys then choose
# every other operation for the same two polygons, which the clip left standing still,
# and each is stepped through.
rm -f "$CLIPORA_STATE_FILE"
"$app" --seed 20241 --operation union </dev/null >"$shots/seed.log" 2>&1 &
app_pid=$!
wait_until "the first frame of seed 20241" past frames 0
window=$(xdotool search --sync --onlyvisible --pid "$app_pid" --name '^Clipora$' | head -n 1)
xdotool windowfocus --sync "$window"
sync_input
xdotool key ctrl+p
wait_until "Ctrl+P to play" state_is state Spinning
frames_later 3
xdotool key Return
wait_until "Enter to clip" state_like 'Clipped: *'
sync_input
view=$(state_of viewplace)
# Under the step-through, the view left of the explanation panel.
IFS=x+ read -r _ view_height view_x view_y <<<"$view"
steps_view=1000x$view_height+$view_x+$view_y
declare -A seeded seeded_last
for key in union:Union 1:Intersection 3:'Red − Blue' 4:'Blue − Red' 5:'Exclusive Or'; do
  label=${key#*:}
  [ "${key%%:*}" = union ] || xdotool key "ctrl+${key%%:*}"
  wait_until "the operation $label" state_is operation "$label"
  sync_input
  shot "seed-$label"
  seeded[$label]=$(count "seed-$label" "$view" yellow)
  echo "ok: seed 20241, $label: ${seeded[$label]} yellow pixels"
  # Its step-through, from the same two polygons: the inputs, the walks, the result.
  shoot_steps "seed-$label-steps"
  at_least "seed 20241, $label, first step: red input" "$(count "seed-$label-steps-first" "$steps_view" red)" 2000
  at_most "seed 20241, $label, first step: nothing joined yet" "$(count "seed-$label-steps-first" "$steps_view" yellow)" 0
  at_least "seed 20241, $label, middle step: kept chains" \
    "$(($(count "seed-$label-steps-middle" "$steps_view" magenta) + $(count "seed-$label-steps-middle" "$steps_view" cyan)))" 100
  seeded_last[$label]=$(count "seed-$label-steps-last" "$steps_view" yellow)
  at_least "seed 20241, $label, last step: the result filled" "${seeded_last[$label]}" 500
  xdotool key Escape
  wait_until "Esc to leave the $label step-through" state_like 'Clipped: *'
done
[ "${seeded_last[Union]}" -gt "${seeded_last[Intersection]}" ] ||
  fail "seed 20241: the union's last step is not larger than the intersection's"
at_least "seed 20241: the intersection's yellow" "${seeded[Intersection]}" 500
[ "${seeded[Union]}" -gt "${seeded[Intersection]}" ] || fail "seed 20241: the union is not larger than the intersection"
# The exclusive or's pieces are outlined along both boundaries whole, which hides more
# yellow than the union's outline does: a tenth of it, give or take, on this scene.
difference=$((seeded[Union] - seeded[Intersection] - seeded['Exclusive Or']))
[ "$difference" -ge 0 ] && [ "$difference" -lt $((seeded[Union] / 7)) ] ||
  fail "seed 20241: the exclusive or is not the union less the intersection, less its outlines"
echo "ok: seed 20241: union > intersection, and the exclusive or is the union less the intersection and its outlines"
stop_clipora

clip_with nothing red-minus-blue "$inside"
at_most "red minus blue, red inside blue: no yellow" "$(count nothing "$view" yellow)" 0
state_is state 'Clipped: no piece' || fail "the state pane shows '$(state_of state)'"
state_is message 'Red − Blue leaves nothing: no part of the result remains' ||
  fail "the message pane shows '$(state_of message)'"
echo "ok: red minus blue with red inside blue leaves nothing and says so"
stop_clipora
