#!/usr/bin/env bash
# Steps through each operation other than the intersection on a scene whose union has a
# hole: a C of red closed by a bar of blue, standing still. Checks the first, a middle and
# the last step's pictures by their colours; the last steps' yellow areas must order as
# the operations' areas do.
# Usage: operation_steps_xvfb_test.sh <clipora binary> <folder for the screenshots>
set -euo pipefail

app=$1
shots=$2
width=1280
height=800
source "$(dirname "$0")/xvfb_support.sh"

# Left of the explanation panel, below the menu and tool bars, above the status bar.
view=760x600+0+60

cat >"$shots/closed_c.json" <<'SCENE'
{
    "version": 1,
    "polygons": [
        {
            "ring": [[-150, -150], [150, -150], [150, -90], [-90, -90], [-90, 90], [150, 90], [150, 150], [-150, 150]],
            "position": [400, 330],
            "angle": 0,
            "spin": 0
        },
        {
            "ring": [[60, -200], [200, -200], [200, 200], [60, 200]],
            "position": [400, 330],
            "angle": 0,
            "spin": 0
        }
    ]
}
SCENE

# Starts clipora on the scene with an operation and waits for its window: start_with <operation>.
start_with() {
  "$app" --operation "$1" "$shots/closed_c.json" >"$shots/clipora-$1.log" 2>&1 &
  app_pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^closed_c.json — Clipora$' | head -n 1) || fail "$1: no window"
  kill -0 "$app_pid" || fail "$1: clipora exited at start"
  xdotool windowfocus --sync "$window"
  wait_until "$1: the first frame" past frames 0
  sync_input
}

stop_clipora() {
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
}

declare -A last_yellow
for operation in union red-minus-blue blue-minus-red xor; do
  start_with "$operation"
  shoot_steps "$operation"
  [ "$steps" -gt 20 ] || fail "$operation: only $steps steps"
  at_least "$operation, first step: red input" "$(count "$operation-first" "$view" red)" 2000
  at_least "$operation, first step: blue input" "$(count "$operation-first" "$view" blue)" 2000
  at_most "$operation, first step: nothing joined yet" "$(count "$operation-first" "$view" yellow)" 0

  # The walks draw red's kept chains magenta and blue's cyan, and the crossings' marks.
  at_least "$operation, middle step: kept chains" \
    "$(($(count "$operation-middle" "$view" magenta) + $(count "$operation-middle" "$view" cyan)))" 200
  at_least "$operation, middle step: crossing marks" "$(count "$operation-middle" "$view" '#00a000')" 50

  last_yellow[$operation]=$(count "$operation-last" "$view" yellow)
  at_least "$operation, last step: the result filled" "${last_yellow[$operation]}" 5000
  if [ "$operation" = union ]; then
    # The step before the last puts the union's one hole, outlined green, into its outer ring.
    xdotool key ctrl+Left
    wait_until "union: the assembly step" on_step $((steps - 1))
    sync_input
    shot union-assembly
    at_least "union, assembly step: the hole outlined" "$(count union-assembly "$view" '#00a000')" 1500
    at_least "union, assembly step: the result filled" "$(count union-assembly "$view" yellow)" 5000
  fi
  stop_clipora
done

# The union holds the exclusive or, which holds each difference.
[ "${last_yellow[union]}" -gt "${last_yellow[xor]}" ] || fail "union's yellow is not larger than xor's"
for difference in red-minus-blue blue-minus-red; do
  [ "${last_yellow[xor]}" -gt "${last_yellow[$difference]}" ] || fail "xor's yellow is not larger than $difference's"
done
echo "ok: the last steps' yellow areas order as union > xor > each difference"
