# Shared by the tests that drive clipora on a virtual X server. Source it with `shots`
# (the screenshot folder), `width` and `height` set; it empties the folder, starts the
# server and ends it, the program (app_pid) and any helper_pids on exit.

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
mkdir -p "$shots"
rm -f "$shots"/*.png "$shots"/state
# The program reports what it shows there (see state_of): the tests wait on that, on
# windows and on pixels, never on the clock.
export CLIPORA_STATE_FILE=$shots/state
# The program keeps the recent scenes in the user's settings: a test run keeps its own.
export XDG_CONFIG_HOME="$shots/config"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

xvfb_pid=
app_pid=
helper_pids=()
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  for pid in "${helper_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../xvfb_server.sh"
start_xvfb "${width}x${height}x24"

# Waits until a command succeeds, checking every few milliseconds: wait_until <what> <command...>.
# The limit is far beyond any machine's need; it only ends a test whose condition never comes.
wait_until() {
  local what=$1 deadline=$((SECONDS + 60))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "still waiting for $what after 60 s"
    sleep 0.02
  done
}

# What the program last reported for a key of its state file: state_of <key>.
state_of() {
  sed -n "s/^$1=//p" "$CLIPORA_STATE_FILE" 2>/dev/null
}
state_is() { [ "$(state_of "$1")" = "$2" ]; }
# Whether the state pane's text matches a shell pattern: state_like <pattern>.
state_like() {
  # shellcheck disable=SC2053
  [[ $(state_of state) == $1 ]]
}
# Whether a count of the report has passed a number: past <key> <number>.
past() { [ "$(state_of "$1")" -gt "$2" ] 2>/dev/null; }

# Presses the Tools key, which the program reports receiving, and waits for the report: all the input
# sent before it has then been handled, and what it painted is on the screen.
sync_input() {
  local probes
  probes=$(state_of probes)
  xdotool key XF86Tools
  wait_until "the program to handle its input" past probes "${probes:-0}"
}

# Waits until the view has painted `n` more frames than it had: frames_later <n>.
frames_later() {
  local frames
  frames=$(state_of frames)
  wait_until "$1 more frames" past frames $((${frames:-0} + $1 - 1))
}

# Starts clipora on seed 7 with its log in the screenshot folder, waits for its window
# and its first frame, and gives it the focus: sets app_pid and window.
start_clipora() {
  "$app" --seed 7 >"$shots/clipora.log" 2>&1 &
  app_pid=$!
  window=$(timeout 30 xdotool search --sync --name '^Clipora$' | head -n 1) || fail "no window titled Clipora"
  kill -0 "$app_pid" || fail "clipora exited at start"
  xdotool windowfocus --sync "$window"
  wait_until "the first frame" past frames 0
  sync_input
}

# A click, a double-click, and a square of side `side` drawn by clicks from its top left
# corner (the double-click closes it): square <x> <y> <side>.
click() {
  xdotool mousemove "$1" "$2" click 1
  sync_input
}
double_click() {
  xdotool mousemove "$1" "$2" click --repeat 2 --delay 60 1
  sync_input
}
square() {
  local x=$1 y=$2 side=$3
  click "$x" "$y"
  click $((x + side)) "$y"
  click $((x + side)) $((y + side))
  double_click "$x" $((y + side))
}

# The step on show is `n` of the step-through's: on_step <n>; and how many steps it has.
on_step() { state_like "Step $1 of *"; }
step_count() { state_of state | sed -n 's/^Step [0-9]* of \([0-9]*\)$/\1/p'; }

# Enters the step-through with Ctrl+Right and takes the shots <name>-first, <name>-middle
# and <name>-last of its first, middle and last steps, leaving the last on show:
# shoot_steps <name>. Sets steps to the number of steps.
shoot_steps() {
  local name=$1 middle k keys=()
  xdotool key ctrl+Right
  wait_until "$name: the first step" on_step 1
  sync_input
  steps=$(step_count)
  [ "${steps:-0}" -gt 2 ] || fail "$name: only ${steps:-0} steps"
  shot "$name-first"
  middle=$((steps / 2))
  for ((k = 1; k < middle; k++)); do keys+=(ctrl+Right); done
  [ "${#keys[@]}" -eq 0 ] || xdotool key "${keys[@]}"
  wait_until "$name: the middle step" on_step "$middle"
  sync_input
  shot "$name-middle"
  xdotool key ctrl+End
  wait_until "$name: the last step" on_step "$steps"
  sync_input
  shot "$name-last"
}

# Whether a second window of the program (a menu, a dialog) is showing.
visible_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
menu_open() { [ "$(visible_windows)" -ge 2 ]; }
menu_closed() { [ "$(visible_windows)" -le 1 ]; }
help_hidden() { ! xdotool search --onlyvisible --name '^Help Dialog$' >/dev/null; }

shot() {
  import -window root "$shots/$1.png"
}

# Whether a region looks the same in two shots: same_in <WxH+X+Y> <shot> <shot>.
same_in() {
  local changed
  changed=$(compare -metric AE "$shots/$2.png[$1]" "$shots/$3.png[$1]" null: 2>&1 || true)
  [ "${changed%% *}" = 0 ]
}

# Waits for the next reunion pause of the drifting pieces to begin, as the program reports
# it: sets pause to its number.
wait_for_pause() {
  local before
  before=$(state_of pauses)
  wait_until "a reunion pause" past pauses "${before:-0}"
  pause=$(state_of pauses)
}

# Whether the reunion pause numbered `pause` still holds the scene.
still_in_pause() { state_is pausing 1 && state_is pauses "$pause"; }

# Milliseconds since a time in ns.
ms_since() {
  echo $((($(date +%s%N) - $1) / 1000000))
}

# Number of pixels within a region close to a colour: count <shot> <WxH+X+Y> <colour>.
# The matching pixels are marked with a colour of their own first, so that black and
# white can be counted too.
count() {
  convert "$shots/$1.png" -crop "$2" +repage -fuzz 20% -fill '#123456' -opaque "$3" \
    -fuzz 0 -fill black +opaque '#123456' -fill white -opaque '#123456' \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Takes shots until a region holds at least (or at most) a number of pixels close to a
# colour: wait_for_pixels <shot> <WxH+X+Y> <colour> at_least|at_most <number>.
wait_for_pixels() {
  local name=$1 region=$2 colour=$3 bound=$4 number=$5 deadline=$((SECONDS + 60)) got
  while :; do
    shot "$name"
    got=$(count "$name" "$region" "$colour")
    if [ "$bound" = at_least ]; then [ "$got" -ge "$number" ] && return 0; else [ "$got" -le "$number" ] && return 0; fi
    [ "$SECONDS" -lt "$deadline" ] || return 0  # the caller's check reports it
  done
}

at_least() {
  local what=$1 got=$2 least=$3
  [ "$got" -ge "$least" ] || fail "$what: $got pixels, expected at least $least"
  echo "ok: $what ($got pixels)"
}

at_most() {
  local what=$1 got=$2 most=$3
  [ "$got" -le "$most" ] || fail "$what: $got pixels, expected at most $most"
  echo "ok: $what ($got pixels)"
}
