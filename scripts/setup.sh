#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# Installs the Debian packages that building, running and testing Zahlomat need.
# Idempotent and quiet when everything is already there.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev libjpeg62-turbo-dev libexif-dev libcanberra-dev
  sound-theme-freedesktop fonts-liberation fonts-dejavu-core
  qt6-base-private-dev libfontconfig-dev
  xvfb xdotool x11-utils time desktop-file-utils appstream
  dbus-daemon dbus-bin at-spi2-core python3 python3-pyatspi gir1.2-atspi-2.0
  man-db groff-base dpkg-dev lintian file
  qt6-wayland weston
  pulseaudio pulseaudio-utils sox libcanberra-pulse
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
