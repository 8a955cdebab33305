#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# Where the Windows cross build keeps what it builds once, and which Debian
# sources it is made from: those of the native -dev packages installed here.
#   windows-sources.sh dir     the sources' folder in the cache
#   windows-sources.sh cache   the cache's root
#   windows-sources.sh list    "source version" lines
set -euo pipefail
cache="${XDG_CACHE_HOME:-$HOME/.cache}/zahlomat/windows"
case "${1:-}" in
  cache) echo "$cache" ;;
  dir) echo "$cache/sources" ;;
  list)
    for p in qt6-base-dev libjpeg62-turbo-dev libexif-dev; do
      dpkg-query -W -f='${source:Package} ${source:Version}\n' "$p"
    done ;;
  *) echo "usage: windows-sources.sh dir|cache|list" >&2; exit 2 ;;
esac
