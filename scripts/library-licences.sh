# SPDX-License-Identifier: LicenseRef-Zahlomat
# Sourced by the cross builds of Qt and the libraries (windows/, web/): the
# licences of qtbase, of what Qt bundles, of libexif and of libjpeg-turbo,
# copied from the unpacked sources that the caller's source_of finds.
#   library_licences LICENCES   # into LICENCES/{Qt,Qt-bundled,libexif,libjpeg-turbo}
library_licences() {
  local licences="$1" qt exif jpeg
  qt="$(source_of qt6-base)" exif="$(source_of libexif)" jpeg="$(source_of libjpeg-turbo)"
  mkdir -p "$licences"/{Qt,Qt-bundled,libexif,libjpeg-turbo}
  cp "$qt/LICENSES/LGPL-3.0-only.txt" "$qt/LICENSES/GPL-3.0-only.txt" "$licences/Qt/"
  cp "$qt/src/3rdparty/zlib/LICENSE" "$licences/Qt-bundled/zlib.txt"
  cp "$qt/src/3rdparty/libpng/LICENSE" "$licences/Qt-bundled/libpng.txt"
  cat "$qt/src/3rdparty/freetype/LICENSE.txt" "$qt/src/3rdparty/freetype/docs/FTL.TXT" \
    >"$licences/Qt-bundled/FreeType.txt"
  cp "$qt/src/3rdparty/harfbuzz-ng/COPYING" "$licences/Qt-bundled/HarfBuzz.txt"
  cp "$qt/src/3rdparty/pcre2/LICENCE" "$licences/Qt-bundled/PCRE2.txt"
  cp "$exif/COPYING" "$licences/libexif/COPYING.txt"
  cp "$jpeg/LICENSE.md" "$licences/libjpeg-turbo/LICENSE.md"
  cp "$jpeg/README.ijg" "$licences/libjpeg-turbo/README.ijg.txt"
}
