#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# Cross-builds Qt, libjpeg-turbo and libexif for 64-bit Windows once, into a
# folder of the cache keyed by the sources, the toolchain file, the compiler
# and this script (which holds every configure option). Prints the folder.
# A warm run only prints it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
cache="$("$root/scripts/windows-sources.sh" cache)"
sources="$("$root/scripts/windows-sources.sh" dir)"
toolchain="$here/toolchain.cmake"
triple=x86_64-w64-mingw32
jobs="${JOBS:-$(nproc)}"

key="$({ "$root/scripts/windows-sources.sh" list; cat "$toolchain" "$0" "$root/scripts/library-licences.sh"; $triple-g++-posix --version | head -1; } |
  sha256sum | cut -c1-16)"
prefix="$cache/deps-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

source_of() { # the unpacked tree of a source package
  local version
  version="$("$root/scripts/windows-sources.sh" list | awk -v s="$1" '$1 == s { print $2 }')"
  find "$sources/$1-${version#*:}" -mindepth 1 -maxdepth 1 -type d | head -1
}
source "$root/scripts/library-licences.sh"

work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
log="$work/build.log"
echo "Cross-building Qt, libjpeg-turbo and libexif for Windows into $prefix (log: $log)" >&2
cross=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DZAHLOMAT_WINDOWS_PREFIX="$prefix"
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix")

# libjpeg-turbo: a static library, as the program links it (BSD-style licence).
cmake -S "$(source_of libjpeg-turbo)" -B "$work/jpeg" "${cross[@]}" \
  -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF \
  -DCMAKE_ASM_NASM_COMPILER=nasm -DCMAKE_POSITION_INDEPENDENT_CODE=ON >>"$log" 2>&1
cmake --build "$work/jpeg" -j "$jobs" >>"$log" 2>&1
cmake --install "$work/jpeg" >>"$log" 2>&1

# libexif: a DLL, so that its LGPL leaves it replaceable.
exif_options=(--host=$triple --enable-shared --disable-static --disable-nls --disable-docs)
cp -a "$(source_of libexif)" "$work/exif"
(cd "$work/exif" && autoreconf -fi && ./configure "${exif_options[@]}" --prefix="$prefix" CC=$triple-gcc-posix &&
  make -j "$jobs" && make install) >>"$log" 2>&1

# qtbase as DLLs (LGPL-3), with Debian's own host tools of the same version.
qt_options=(
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
  -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
  -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_opengl_dynamic=OFF -DFEATURE_dynamicgl=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_icu=OFF -DFEATURE_zstd=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
)
cmake -S "$(source_of qt6-base)" -B "$work/qt" "${cross[@]}" "${qt_options[@]}" >>"$log" 2>&1
cmake --build "$work/qt" -j "$jobs" >>"$log" 2>&1
cmake --install "$work/qt" >>"$log" 2>&1

# What the installer's licences folder says of each part, and their licences.
licences="$prefix/licences"
built_from() { # SOURCE OPTIONS...: where a part comes from and how it was configured
  local source="$1" version
  shift
  version="$("$root/scripts/windows-sources.sh" list | awk -v s="$source" '$1 == s { print $2 }')"
  printf 'Built from the Debian source package %s, version %s\n(apt-get source %s=%s).\n' \
    "$source" "$version" "$source" "$version"
  if [ $# -gt 0 ]; then
    printf '\nConfigured with:\n'
    printf '  %s\n' "$@"
  fi
}
library_licences "$licences"
mkdir -p "$licences/MinGW"
built_from qt6-base "${qt_options[@]}" >"$licences/Qt/SOURCE.txt"
built_from libexif "${exif_options[@]}" >"$licences/libexif/SOURCE.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$licences/MinGW/libstdc++-and-libgcc.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$licences/MinGW/winpthreads.txt"

rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
