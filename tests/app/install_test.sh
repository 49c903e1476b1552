#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the program, its desktop entry
# and its icon land where desktops look for them.
# Usage: install_test.sh <build folder> <scratch prefix>
set -euo pipefail

build=$1
prefix=$2
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ -x "$prefix/bin/clipora" ] || fail "bin/clipora missing"
entry=$prefix/share/applications/clipora.desktop
[ -f "$entry" ] || fail "desktop entry missing"
for line in '[Desktop Entry]' 'Type=Application' 'Name=Clipora' 'Exec=clipora' 'Icon=clipora'; do
  grep -qxF -e "$line" "$entry" || fail "desktop entry lacks '$line'"
done
icon=$prefix/share/icons/hicolor/scalable/apps/clipora.svg
[ -f "$icon" ] || fail "icon missing"
grep -q '<svg ' "$icon" || fail "icon is not an SVG picture"
[ "$("$prefix/bin/clipora" --version)" = "Clipora 1.0.0.1" ] || fail "installed program does not run"
echo PASS
