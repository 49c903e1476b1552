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
check "unknown option" 2 2 "^Usage: clipora " "${without_display[@]}" "$app" --bogus
check "no display" 1 1 '^clipora: cannot open the window: no display' "${without_display[@]}" "$app" --seed 1
check "display that is not there" 1 1 "^clipora: cannot open the window: cannot connect to the X display ':9876'" \
  "${without_display[@]}" DISPLAY=:9876 "$app"
check "platform that is not there" 1 1 '^clipora: cannot open the window: .*nonesuch' \
  "${without_display[@]}" QT_QPA_PLATFORM=nonesuch "$app"

[ "$failures" -eq 0 ]
