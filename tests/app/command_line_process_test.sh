#!/usr/bin/env bash
# Runs the clipora executable with its options and without a display, checking the
# exit status and what it prints.
# Usage: command_line_process_test.sh <clipora binary>
set -uo pipefail

app=$1
failures=0

check() {
  local name=$1 expected_status=$2 expected_lines=$3 pattern=$4
  shift 4
  local out err status
  out=$(mktemp)
  err=$(mktemp)
  "$@" >"$out" 2>"$err"
  status=$?
  local text
  if [ "$expected_lines" = stdout ]; then text=$(cat "$out"); else text=$(cat "$err"); fi
  if [ "$status" -ne "$expected_status" ]; then
    echo "FAIL $name: status $status, expected $expected_status"; failures=$((failures + 1))
  elif [ "$expected_lines" != stdout ] && [ "$(wc -l <"$err")" -ne "$expected_lines" ]; then
    echo "FAIL $name: $(wc -l <"$err") lines on stderr, expected $expected_lines:"; cat "$err"; failures=$((failures + 1))
  elif ! grep -qE -e "$pattern" <<<"$text"; then
    echo "FAIL $name: output does not match '$pattern':"; echo "$text"; failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
  rm -f "$out" "$err"
}

without_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

check version 0 stdout '^Clipora 1\.0\.0\.1$' "${without_display[@]}" "$app" --version
check help 0 stdout '--seed <N>' "${without_display[@]}" "$app" --help
check "bad seed" 2 2 "^clipora: Invalid value 'x' for --seed" "${without_display[@]}" "$app" --seed x
check "missing seed" 2 2 "^clipora: Missing value after '--seed'" "${without_display[@]}" "$app" --seed
check "bad operation" 2 2 "^clipora: Invalid value 'or' for --operation: expected one of intersection, union, red-minus-blue, blue-minus-red, xor\.$" \
  "${without_display[@]}" "$app" --operation or
check "unknown option" 2 2 "^Usage: clipora " "${without_display[@]}" "$app" --bogus
check "no display" 1 1 '^clipora: cannot open the window: no display' "${without_display[@]}" "$app" --seed 1
check "display that is not there" 1 1 "^clipora: cannot open the window: cannot connect to the X display ':9876'" \
  "${without_display[@]}" DISPLAY=:9876 "$app"
check "platform that is not there" 1 1 '^clipora: cannot open the window: .*nonesuch' \
  "${without_display[@]}" QT_QPA_PLATFORM=nonesuch "$app"

# Headless pictures: with no display at all, and on the offscreen platform.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The picture's kind and size from its own bytes: PNG's header, SVG's root element.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }
check_picture() {
  local name=$1 file=$2 expected=$3
  if [ ! -s "$file" ]; then
    echo "FAIL $name: $file was not written"; failures=$((failures + 1))
  elif [ "${file##*.}" = png ] && [ "$(png_size "$file")" != "$expected" ]; then
    echo "FAIL $name: $file is $(png_size "$file"), expected $expected"; failures=$((failures + 1))
  elif [ "${file##*.}" = svg ] && ! grep -q "<svg" "$file"; then
    echo "FAIL $name: $file is not SVG"; failures=$((failures + 1))
  else
    echo "ok   $name picture"
  fi
}

check "export without a display" 0 0 '^$' "${without_display[@]}" "$app" --seed 7 --export "$work/a.png"
check_picture "export without a display" "$work/a.png" 1024x768
check "export offscreen, clipped" 0 0 '^$' "${without_display[@]}" QT_QPA_PLATFORM=offscreen \
  "$app" --seed 7 --steps 5 --clip --export "$work/b.svg" --size 800x600
check_picture "export offscreen, clipped" "$work/b.svg" 800x600
check "export with an X display that is not there" 0 0 '^$' "${without_display[@]}" DISPLAY=:9876 \
  "$app" --seed 7 --export "$work/c.png" --size 320x200
check_picture "export with an X display that is not there" "$work/c.png" 320x200
# A step's labels take a GUI application on the offscreen platform, which wants a runtime folder.
mkdir -m 700 "$work/runtime"
stepping=("${without_display[@]}" XDG_RUNTIME_DIR="$work/runtime")
check "a step without a display" 0 0 '^$' "${stepping[@]}" "$app" --seed 7 --steps 3 --step 2 \
  --export "$work/d.png" --size 640x480
check_picture "a step without a display" "$work/d.png" 640x480
check "a step as SVG, offscreen" 0 0 '^$' "${stepping[@]}" QT_QPA_PLATFORM=offscreen \
  "$app" --seed 7 --step 2 --export "$work/d.svg"
check_picture "a step as SVG, offscreen" "$work/d.svg" 1024x768
tr -d '\n' <"$work/d.svg" | grep -q '<text[^>]*>1</text>' || { echo "FAIL a step as SVG: crossing 1's label is not text"; failures=$((failures + 1)); }
check "a step out of range" 1 1 '^clipora: --step 100000 is out of range: this scene.s step-through has [0-9]+ steps$' \
  "${stepping[@]}" "$app" --seed 7 --step 100000 --export "$work/g.png"
[ ! -e "$work/g.png" ] || { echo "FAIL a step out of range: a picture was written"; failures=$((failures + 1)); }
check "a step of a clip" 2 2 '^clipora: --step and --clip contradict each other' "${without_display[@]}" \
  "$app" --seed 7 --step 2 --clip --export "$work/h.png"

cat >"$work/square.json" <<'JSON'
{"version": 1, "polygons": [
  {"ring": [[-50, -50], [50, -50], [50, 50], [-50, 50]], "position": [200, 150], "angle": 0, "spin": 0.01},
  {"ring": [[-40, 0], [0, -40], [40, 0], [0, 40]], "position": [240, 170], "angle": 0.3, "spin": -0.01}]}
JSON
check "export of a scene file" 0 0 '^$' "${without_display[@]}" "$app" "$work/square.json" --clip \
  --export "$work/e.png" --size 400x300
check_picture "export of a scene file" "$work/e.png" 400x300
sed 's/\[50, 50\]/[50, "x"]/' "$work/square.json" >"$work/bad.json"
check "a bad scene file" 1 1 'bad\.json: polygon 1, vertex 3: not a number$' "${without_display[@]}" \
  "$app" "$work/bad.json" --export "$work/f.png"
[ ! -e "$work/f.png" ] || { echo "FAIL a bad scene file: a picture was written"; failures=$((failures + 1)); }
# What cannot be read is named once, with the reason.
mkfifo "$work/pipe.json"
check "a named pipe as the scene file" 1 1 '^clipora: cannot open [^ ]*/pipe\.json: it is a named pipe, not a regular file$' \
  "${without_display[@]}" "$app" "$work/pipe.json" --export "$work/p.png"
check "a missing scene file" 1 1 '^clipora: cannot open [^ ]*/none\.json: No such file or directory$' \
  "${without_display[@]}" "$app" "$work/none.json" --export "$work/p.png"
[ ! -e "$work/p.png" ] || { echo "FAIL a scene file not read: a picture was written"; failures=$((failures + 1)); }
sed 's/\[50, 50\]/[1e308, 50]/' "$work/square.json" >"$work/far.json"
check "a vertex beyond the limit" 1 1 \
  'far\.json: polygon 1, vertex 3: coordinate 1e\+308 is beyond ±1e\+08, where the tolerance of 1e-05 cannot be resolved$' \
  "${without_display[@]}" "$app" "$work/far.json" --clip --export "$work/i.png"
[ ! -e "$work/i.png" ] || { echo "FAIL a vertex beyond the limit: a picture was written"; failures=$((failures + 1)); }

# The operation chosen is the one clipped: the union's picture is not the intersection's.
# Where it leaves nothing, the picture is written all the same, with the line that says so.
check "export of a union" 0 0 '^$' "${without_display[@]}" "$app" --seed 7 --operation union --clip \
  --export "$work/union.png" --size 320x200
"${without_display[@]}" "$app" --seed 7 --clip --export "$work/intersection.png" --size 320x200
if cmp -s "$work/union.png" "$work/intersection.png"; then
  echo "FAIL export of a union: the same picture as the intersection's"; failures=$((failures + 1))
fi
cat >"$work/inside.json" <<'JSON'
{"version": 1, "polygons": [
  {"ring": [[-20, -20], [20, -20], [20, 20], [-20, 20]], "position": [200, 150], "angle": 0, "spin": 0},
  {"ring": [[-60, -60], [60, -60], [60, 60], [-60, 60]], "position": [200, 150], "angle": 0, "spin": 0}]}
JSON
check "export of an operation that leaves nothing" 0 1 \
  '^clipora: Red − Blue leaves nothing: no part of the result remains$' \
  "${without_display[@]}" "$app" "$work/inside.json" --operation red-minus-blue --clip --export "$work/nothing.png" \
  --size 400x300
check_picture "export of an operation that leaves nothing" "$work/nothing.png" 400x300

# A polygon with two holes steps through headless, with any operation: the steps exist
# (the message counts them) and the last is written.
cat >"$work/holes.json" <<'JSON'
{"version": 2, "operation": "union", "polygons": [
  {"ring": [[-200, -200], [200, -200], [200, 200], [-200, 200]], "position": [450, 400], "angle": 0, "spin": 0,
   "rings": [{"role": "hole", "ring": [[-150, -100], [-50, -100], [-50, 0], [-150, 0]]},
             {"role": "hole", "ring": [[50, -100], [150, -100], [150, 0], [50, 0]]}]},
  {"ring": [[-200, -200], [200, -200], [200, 200], [-200, 200]], "position": [480, 460], "angle": 0, "spin": 0}]}
JSON
check "steps of a polygon with holes, counted" 1 1 \
  "^clipora: --step 999 is out of range: this scene's step-through has [0-9]+ steps$" \
  "${stepping[@]}" "$app" "$work/holes.json" --operation xor --step 999 --export "$work/holes-out.png"
last=$("${stepping[@]}" "$app" "$work/holes.json" --operation xor --step 999 --export "$work/holes-out.png" 2>&1 |
  sed -n 's/.* has \([0-9]*\) steps$/\1/p')
check "the last step of a polygon with holes" 0 0 '^$' "${stepping[@]}" "$app" "$work/holes.json" \
  --operation xor --step "${last:-0}" --export "$work/holes-xor.png" --size 400x300
check_picture "the last step of a polygon with holes" "$work/holes-xor.png" 400x300

# Any extension Qt writes is written in its format; any other is refused before any work.
check "export as JPEG" 0 0 '^$' "${without_display[@]}" "$app" --seed 7 --clip --export "$work/j.JPG" --size 320x200
[ "$(od -An -tx1 -N3 "$work/j.JPG" | tr -d ' ')" = ffd8ff ] && echo "ok   export as JPEG picture" ||
  { echo "FAIL export as JPEG: $work/j.JPG is not JPEG"; failures=$((failures + 1)); }
check "export as BMP" 0 0 '^$' "${without_display[@]}" "$app" --seed 7 --export "$work/k.bmp" --size 320x200
[ "$(head -c2 "$work/k.bmp")" = BM ] && echo "ok   export as BMP picture" ||
  { echo "FAIL export as BMP: $work/k.bmp is not BMP"; failures=$((failures + 1)); }
check "export of another kind" 1 1 '^clipora: cannot export .*/l\.txt: the name must end in \.svg or in one of \..*png' \
  "${stepping[@]}" "$app" --seed 7 --step 2 --export "$work/l.txt"
[ ! -e "$work/l.txt" ] || { echo "FAIL export of another kind: a file was written"; failures=$((failures + 1)); }
check "export with no extension" 1 1 '^clipora: cannot export .*/m: the name must end' \
  "${without_display[@]}" "$app" --seed 7 --export "$work/m"

[ "$failures" -eq 0 ]
