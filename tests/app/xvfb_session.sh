# Sourced by the tests that drive clipora on a virtual X server: starts the server and
# the program, and gives the screenshot and pixel-count helpers.
# Set before sourcing: app, shots, width, height. Afterwards: window, app_pid.
mkdir -p "$shots"
rm -f "$shots"/*.png
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

# The server picks a free display number and writes it to the descriptor.
exec 3< <(Xvfb -displayfd 1 -screen 0 ${width}x${height}x24 -nolisten tcp 2>/dev/null & echo "pid $!")
read -r _ xvfb_pid <&3
read -r -t 20 display <&3 || fail "Xvfb did not start"
export DISPLAY=:$display

"$app" --seed 7 >"$shots/clipora.log" 2>&1 &
app_pid=$!

window=$(timeout 30 xdotool search --sync --name '^Clipora$' | head -n 1) || fail "no window titled Clipora"
kill -0 "$app_pid" || fail "clipora exited at start"
xdotool windowfocus --sync "$window"

shot() {
  import -window root "$shots/$1.png"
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
