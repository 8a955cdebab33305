#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The one installer: the Debian packages that building, running and testing
# Zahlomat need, by group. Idempotent and quiet when everything is there.
#   setup.sh [GROUP...]   with no group: build and test
#   build     the native build and what the game needs to run
#   test      the Linux tests (X, Wayland, AT-SPI, a sound server, lintian)
#   deb       the Debian package
#   clang     the build with Clang
#   fuzz      Clang with its sanitizer and fuzzer run-time
#   windows   the Windows cross build and its tests under Wine: the toolchain,
#             deb-src entries and the pinned sources of Qt, libjpeg-turbo and
#             libexif in the cache
#   debian13  debootstrap, for the Debian 13 chroot
#   web       inside the Debian 13 chroot (web/build.sh): emscripten, Debian's
#             Qt host tools and catalogues, the faces and sounds the site
#             ships, and deb-src entries for the sources of Qt and the libraries
#   webtest   the browser tests: chromium and its driver, WebKitGTK's driver
#             and Selenium
set -euo pipefail

declare -A groups=(
  [build]="cmake g++ make pkg-config qt6-base-dev qt6-base-private-dev libjpeg62-turbo-dev libexif-dev
           libcanberra-dev libfontconfig-dev libxcb1-dev libxtst-dev sound-theme-freedesktop fonts-liberation fonts-dejavu-core
           qt6-l10n-tools qt6-tools-dev qt6-translations-l10n gettext po4a"
  [test]="xvfb xdotool x11-utils x11-xserver-utils openbox time desktop-file-utils appstream dbus-daemon dbus-bin at-spi2-core python3
          python3-pyatspi gir1.2-atspi-2.0 man-db groff-base dpkg-dev lintian file qt6-wayland weston
          pulseaudio pulseaudio-utils sox libcanberra-pulse locales"
  [deb]="dpkg-dev lintian file"
  [clang]="clang"
  [fuzz]="clang"
  [windows]="g++-mingw-w64-x86-64-posix wine wine64 fonts-wine nsis nasm autoconf automake libtool autopoint gettext
             ninja-build zip unzip python3-pefile"
  [debian13]="debootstrap"
  [web]="emscripten cmake ninja-build make dpkg-dev pkg-config qt6-base-dev qt6-base-dev-tools qt6-l10n-tools
         qt6-tools-dev libjpeg62-turbo-dev libexif-dev qt6-translations-l10n fonts-liberation fonts-dejavu-core sound-theme-freedesktop
         sox libsox-fmt-base brotli python3 python3-fonttools autoconf automake libtool autopoint gettext file"
  [webtest]="chromium chromium-driver webkit2gtk-driver python3-selenium python3-pil xvfb python3"
)
chosen=("$@")
[ ${#chosen[@]} -eq 0 ] && chosen=(build test)

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
updated=no
apt_update() {
  [ "$updated" = yes ] && return
  "${sudo_cmd[@]}" apt-get update -qq
  updated=yes
}

# install PACKAGE...: those of them not installed yet.
install() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  apt_update
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

for group in "${chosen[@]}"; do
  [ -n "${groups[$group]+set}" ] || { echo "setup.sh: unknown package group '$group'" >&2; exit 2; }
  # shellcheck disable=SC2086
  install ${groups[$group]}
done
# The fuzzer's run-time belongs to the Clang installed, whatever its version.
if [[ " ${chosen[*]} " == *" fuzz "* ]]; then
  install "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
fi

# The locales the tests run under, made into the cache without touching the
# system's: German and English (Wine takes Windows' display language from
# the Unix locale), French for a second Windows language, Turkish for its
# case rules, Spanish for a browser's own language (WebKit's comes from the
# locale).
if [[ " ${chosen[*]} " == *" test "* || " ${chosen[*]} " == *" windows "* || " ${chosen[*]} " == *" webtest "* ]]; then
  locales=${ZAHLOMAT_LOCALES:-$HOME/.cache/zahlomat/locales}
  mkdir -p "$locales"
  for locale in de_DE en_US fr_FR tr_TR es_ES; do
    [ -d "$locales/$locale.UTF-8" ] || localedef -i "$locale" -f UTF-8 "$locales/$locale.UTF-8" 2>/dev/null \
      || [ -d "$locales/$locale.UTF-8" ] || { echo "setup.sh: localedef $locale failed" >&2; exit 1; }
  done
fi

[[ " ${chosen[*]} " == *" windows "* || " ${chosen[*]} " == *" web "* ]] || exit 0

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
# The source index, fetched once the entries are there (also where an
# earlier run wrote them and stopped before the update).
if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package:'; then
  apt_update
fi
[[ " ${chosen[*]} " == *" windows "* ]] || exit 0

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
