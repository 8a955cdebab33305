#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# Builds Qt's base module, libjpeg-turbo and libexif for the browser once
# (WebAssembly, with Debian 13's emscripten), into a folder of the cache keyed
# by the source versions, the emscripten version and this script (which holds
# every configure option). Prints the folder; a warm run only prints it.
# "default" builds only Qt, with its own default features, for the bare
# program the benchmark weighs the game against. Runs inside the Debian 13
# chroot (web/build.sh, bench/web/run.sh), the cache at $ZAHLOMAT_WEB_CACHE.
#   build-deps.sh [default]
set -euo pipefail
cache="${ZAHLOMAT_WEB_CACHE:?the cache folder}"
jobs="${JOBS:-$(nproc)}"
flavour="${1:-game}"

# The sources are those of the -dev packages installed here: Debian's own
# host tools (moc, rcc, uic, lrelease) must match the Qt they build for.
packages() {
  for p in qt6-base-dev libjpeg62-turbo-dev libexif-dev; do
    dpkg-query -W -f='${source:Package} ${source:Version}\n' "$p" || return
  done
}
sources="$(packages)"
key="$({ echo "$sources"; dpkg-query -W -f='${Version}\n' emscripten; echo "$flavour"
         cat "$0" "$(dirname "$0")/../scripts/library-licences.sh"; } | sha256sum | cut -c1-16)"
prefix="$cache/deps-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work/sources" "$prefix"
log="$work/build.log"
echo "Building Qt ($flavour) and the libraries for the browser into $prefix (log: $log)" >&2
while read -r source version; do
  (cd "$work/sources" && apt-get source -qq "$source=$version") >>"$log" 2>&1
done <<<"$sources"
source_of() { find "$work/sources" -mindepth 1 -maxdepth 1 -type d -name "$1-*" | head -1; }
source "$(dirname "$0")/../scripts/library-licences.sh"

# Qt's wasm set-up finds emscripten through an emsdk folder: a .emscripten
# file that names its root, here Debian's.
emsdk="$prefix/emsdk"
mkdir -p "$emsdk/upstream"
ln -s /usr/share/emscripten "$emsdk/upstream/emscripten"
echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
export EMSDK="$emsdk"
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
cross=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX="$prefix")

if [ "$flavour" = game ]; then
# libjpeg-turbo: static, without SIMD (WebAssembly has none of its assembly).
cmake -S "$(source_of libjpeg-turbo)" -B "$work/jpeg" "${cross[@]}" \
  -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF -DWITH_SIMD=OFF >>"$log" 2>&1
cmake --build "$work/jpeg" -j "$jobs" >>"$log" 2>&1
cmake --install "$work/jpeg" >>"$log" 2>&1

# libexif: static.
cp -a "$(source_of libexif)" "$work/exif"
(cd "$work/exif" && autoreconf -fi && emconfigure ./configure --host=wasm32-unknown-emscripten --disable-shared \
  --enable-static --disable-nls --disable-docs --prefix="$prefix" && emmake make -j "$jobs" && make install) \
  >>"$log" 2>&1
fi

# qtbase, static and single-threaded. Qt is built without exceptions: its
# event loop returns to the browser by throwing through main(), which must
# leave every object there standing (the program's own exceptions are
# JavaScript's, which pass through without unwinding). Windows of widgets are
# drawn on 2D canvases; the wasm platform plugin links OpenGL all the same.
# Qt's own defaults but for threads and SQL (Debian's source has no SQLite
# of its own) are the bare program's; the game's has only what it uses.
qt_options=(
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DQT_GENERATE_SBOM=OFF -DFEATURE_thread=OFF -DFEATURE_sql=OFF
)
[ "$flavour" = game ] && qt_options+=(
  -DFEATURE_network=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_testlib=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
)
# Qt's parts that the game never reaches, off so that the page downloads
# less; with all of them off every browser test passes.
trimmed=(
  # widgets the window has none of, and the dialogs but the message box
  calendarwidget colordialog columnview combobox commandlinkbutton completer datawidgetmapper datetimeedit dial
  dockwidget errormessage filedialog fontcombobox fontdialog formlayout fscompleter graphicseffect graphicsview
  inputdialog itemviews keysequenceedit lcdnumber listview listwidget mainwindow mdiarea menubar progressbar
  progressdialog radiobutton resizehandler rubberband scroller sizegrip spinbox splashscreen splitter
  stackedwidget statusbar statustip syntaxhighlighter tabbar tableview tablewidget tabwidget textbrowser toolbar
  toolbox treeview treewidget undoview whatsthis wizard
  # looks and helpers the window does not use
  style-stylesheet effects cssparser textmarkdownreader textmarkdownwriter textodfwriter
  validator standarditemmodel filesystemmodel undocommand undostack undogroup movie picture pdf systemtrayicon
  desktopservices imageformat_ppm imageformat_xbm tabletevent gestures
  # the run-time's parts that the game never calls
  mimetype settings filesystemwatcher process sharedmemory systemsemaphore
  jalalicalendar hijricalendar islamiccivilcalendar xmlstream
  xmlstreamreader xmlstreamwriter animation easingcurve proxymodel sortfilterproxymodel
  identityproxymodel stringlistmodel transposeproxymodel concatenatetablesproxymodel
)
# The platform plugin embeds DejaVu Sans and Sans Mono as the faces of last
# resort, a megabyte of the program; the game brings its own faces, and the
# files are emptied so that nothing of them is embedded.
if [ "$flavour" = game ]; then
  for feature in "${trimmed[@]}"; do
    qt_options+=("-DFEATURE_${feature//-/_}=OFF")
  done
  for face in DejaVuSans DejaVuSansMono; do : >"$(source_of qt6-base)/src/3rdparty/wasm/$face.ttf"; done
fi
cmake -S "$(source_of qt6-base)" -B "$work/qt" "${cross[@]}" -DCMAKE_INSTALL_PREFIX="$prefix/qt" "${qt_options[@]}" \
  >>"$log" 2>&1
cmake --build "$work/qt" -j "$jobs" >>"$log" 2>&1
cmake --install "$work/qt" >>"$log" 2>&1

# The licences of what the site ships, and where each part came from.
if [ "$flavour" = game ]; then
  library_licences "$prefix/licences"
  printf 'Built from the Debian source package qt6-base, version %s,\nconfigured with:\n' \
    "$(awk '$1 == "qt6-base" { print $2 }' <<<"$sources")" >"$prefix/licences/Qt/SOURCE.txt"
  printf '  %s\n' "${qt_options[@]}" >>"$prefix/licences/Qt/SOURCE.txt"
fi

rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
