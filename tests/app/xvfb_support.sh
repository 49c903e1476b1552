# Shared by the tests that drive clipora on a virtual X server. Source it with `shots`
# (the screenshot folder), `width` and `height` set; it empties the folder, starts the
# server and ends it, the program (app_pid) and any helper_pids on exit.

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
mkdir -p "$shots"
rm -f "$shots"/*.png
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

# The server picks a free display number and writes it to the descriptor.
exec 3< <(Xvfb -displayfd 1 -screen 0 "${width}x${height}x24" -nolisten tcp 2>/dev/null & echo "pid $!")
read -r _ xvfb_pid <&3
read -r -t 20 display <&3 || fail "Xvfb did not start"
export DISPLAY=:$display

# Starts clipora on seed 7 with its log in the screenshot folder, waits for its window
# and gives it the focus: sets app_pid and window.
start_clipora() {
  "$app" --seed 7 >"$shots/clipora.log" 2>&1 &
  app_pid=$!
  window=$(timeout 30 xdotool search --sync --name '^Clipora$' | head -n 1) || fail "no window titled Clipora"
  kill -0 "$app_pid" || fail "clipora exited at start"
  xdotool windowfocus --sync "$window"
}

shot() {
  import -window root "$shots/$1.png"
}

# Whether a region looks the same in two shots: same_in <WxH+X+Y> <shot> <shot>.
same_in() {
  local changed
  changed=$(compare -metric AE "$shots/$2.png[$1]" "$shots/$3.png[$1]" null: 2>&1 || true)
  [ "${changed%% *}" = 0 ]
}

# Waits for a reunion pause of the drifting pieces, seen as a region of the scene that
# stops changing between two shots (motion changes every frame): wait_for_pause <region>.
# Sets paused to the shot that found it still, and paused_at to its time in ns.
wait_for_pause() {
  local i
  paused=
  shot pausewait0
  for i in $(seq 1 60); do
    shot "pausewait$i"
    if same_in "$1" "pausewait$((i - 1))" "pausewait$i"; then
      paused=pausewait$i
      paused_at=$(date +%s%N)
      return 0
    fi
  done
  fail "no reunion pause within the wait"
}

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
