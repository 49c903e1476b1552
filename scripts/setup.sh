#!/usr/bin/env bash
# Installs what building, running and testing Clipora needs on Debian or Ubuntu.
# Packages already present are skipped; apt runs through sudo when we are not root.
set -euo pipefail

packages=(
  build-essential cmake pkg-config lld
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-svg-dev libgl-dev libx11-dev libxkbcommon-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libboost-dev libpolyclipping-dev
  xvfb xauth imagemagick xdotool x11-utils openbox fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
