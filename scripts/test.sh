#!/usr/bin/env bash
# Sets up the machine, then builds and runs the whole test suite twice: a normal
# build, and one under AddressSanitizer + UndefinedBehaviorSanitizer with leak checks.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0

# Each phase's wall time, printed at the end: CI's budget is for the whole run.
timings=()
timed() {
  local what=$1 start=$SECONDS
  shift
  "$@"
  timings+=("$(printf '%-26s %4d s' "$what" $((SECONDS - start)))")
}

run_suite() {
  local name=$1 dir=$2
  shift 2
  echo "== $name build =="
  cmake -S . -B "$dir" "$@" >/dev/null
  timed "$name build" cmake --build "$dir" -j "$jobs"
  echo "== $name tests =="
  timed "$name tests" ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_suite normal build -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_suite sanitizer build-asan -DCMAKE_BUILD_TYPE=Debug -DCLIPORA_SANITIZE=ON

echo "== wall time of each phase =="
printf '%s\n' "${timings[@]}"
