# Starts a virtual X server on a display number it picks itself, so that servers started
# together never take the same one: start_xvfb <WxHxDEPTH>. Sets xvfb_pid and DISPLAY;
# the caller ends the server.
start_xvfb() {
  local display
  exec 3< <(Xvfb -displayfd 1 -screen 0 "$1" -nolisten tcp 2>/dev/null & echo "pid $!")
  read -r _ xvfb_pid <&3
  read -r -t 20 display <&3 || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$display
}

# Runs a command on a server of its own and ends the server: run_in_xvfb <WxHxDEPTH> <command...>.
run_in_xvfb() {
  local screen=$1 status=0
  shift
  start_xvfb "$screen"
  "$@" || status=$?
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  return "$status"
}
