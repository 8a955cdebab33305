#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# Installs the Debian packages that building, running and testing Zahlomat need.
# Idempotent and quiet when everything is already there.
#   setup.sh            the Linux build and its tests
#   setup.sh windows    also the Windows cross build and its tests under Wine:
#                       the toolchain, deb-src entries and the pinned sources
#                       of Qt, libjpeg-turbo and libexif in the cache
set -euo pipefail

linux_packages=(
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
windows_packages=(
  g++-mingw-w64-x86-64-posix wine wine64 fonts-wine nsis nasm
  autoconf automake libtool autopoint gettext ninja-build zip unzip python3-pefile
)

packages=("${linux_packages[@]}")
for group in "$@"; do
  case "$group" in
    windows) packages+=("${windows_packages[@]}") ;;
    *) echo "setup.sh: unknown package group '$group'" >&2; exit 2 ;;
  esac
done

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
updated=no
apt_update() {
  [ "$updated" = yes ] && return
  "${sudo_cmd[@]}" apt-get update -qq
  updated=yes
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  apt_update
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

[[ " $* " == *" windows "* ]] || exit 0

# Source entries for every suite the binary entries name, so that
# "apt-get source" finds the very versions installed here.
deb_src=/etc/apt/sources.list.d/zahlomat-deb-src.sources
if ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  {
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -e "$f" ] || continue
      awk 'BEGIN{RS=""; ORS="\n\n"} /(^|\n)Types:[^\n]*deb([ \n]|$)/ && /debian/ {
             sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
    done
    if [ -f /etc/apt/sources.list ]; then
      sed -n 's/^deb \(\[[^]]*\] \)\?\(.*debian.*\)/Types: deb-src\nURIs: \2/p' /etc/apt/sources.list |
        awk '/^URIs:/{ split($0, w, " "); printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:", w[2], w[3];
                       for (i = 4; i in w; i++) printf " %s", w[i]; printf "\n\n" }'
    fi
  } | "${sudo_cmd[@]}" tee "$deb_src" >/dev/null
  updated=no
fi

# The sources the cross build is made from, pinned to the versions of the
# native packages: Debian's own moc, rcc and uic must match the cross-built Qt.
sources="$("$(dirname "$0")/windows-sources.sh" dir)"
mkdir -p "$sources"
while read -r source version; do
  dir="$sources/$source-${version#*:}"
  [ -f "$dir/.complete" ] && continue
  apt_update
  rm -rf "$dir.tmp"
  mkdir -p "$dir.tmp"
  (cd "$dir.tmp" && apt-get source -qq "$source=$version" >/dev/null 2>&1)
  rm -rf "$dir"
  mv "$dir.tmp" "$dir"
  touch "$dir/.complete"
done < <("$(dirname "$0")/windows-sources.sh" list)
