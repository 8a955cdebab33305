#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The browser's figures, each side by side in one run (bench_web.py): the
# site's weight and first frame against a bare Qt Widgets program built with
# Qt's default features, the clock's time-out, and the memory. The bare
# program and its Qt are built in the Debian 13 chroot, once into the cache.
# Needs root, as the chroot does; "make web" has made the site.
#   bench/web/run.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
source "$top/scripts/debian13.sh"
debian13_root
cache="${XDG_CACHE_HOME:-$HOME/.cache}/zahlomat/web"
debian13_run "$top:/work/zahlomat-web" "$cache:/cache" -- \
  'cd /work/zahlomat-web && qt=$(ZAHLOMAT_WEB_CACHE=/cache web/build-deps.sh default) &&
   EMSDK=$qt/emsdk $qt/qt/bin/qt-cmake -S bench/web/bare -B build-web/bare -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
     -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF >/dev/null && EMSDK=$qt/emsdk cmake --build build-web/bare >/dev/null &&
   rm -rf build-web/bare-site && mkdir build-web/bare-site &&
   cp build-web/bare/bare.html build-web/bare/bare.js build-web/bare/bare.wasm build-web/bare/qtloader.js \
     build-web/bare-site/ &&
   for f in build-web/bare-site/*; do brotli --best --keep "$f" && gzip --best --keep --no-name "$f"; done'
chown -R --reference="$top" "$top/build-web"
# The photo of 24 megapixels, written by the native build's bench_jpeg.
photos=$(mktemp -d)
trap 'rm -rf "$photos"' EXIT
QT_QPA_PLATFORM=offscreen "$top/build/bench/bench_jpeg" --write "$photos"
/usr/bin/python3 "$top/bench/web/bench_web.py" "$top/build-web/site" "$top/build-web/bare-site" "$photos/baseline.jpg"
