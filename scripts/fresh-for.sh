#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# Prints "--fresh" where the build folder was configured against another
# folder of cross-built libraries than DEPS (or never), and notes DEPS there:
# the configure cache keeps each library's path, and a stale one would link
# the old build (or one no longer in the cache).
#   cmake --workflow --preset windows $(scripts/fresh-for.sh build-windows "$deps")
set -euo pipefail
build="$1" deps="$2"
if [ "$(cat "$build/.deps" 2>/dev/null)" != "$deps" ]; then
  echo --fresh
  mkdir -p "$build"
  echo "$deps" >"$build/.deps"
fi
