#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The game for the browser, built inside the Debian 13 chroot of
# scripts/debian13.sh with Debian 13's emscripten: this tree and the cache
# bound into it, the web group of scripts/setup.sh installed there, Qt and the
# libraries from web/build-deps.sh, then the "web" preset's workflow into
# build-web/ (the site in build-web/site). Needs root, as the chroot does.
#   web/build.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/debian13.sh"
debian13_root
cache="${XDG_CACHE_HOME:-$HOME/.cache}/zahlomat/web"
mkdir -p "$cache"
debian13_run "$top:/work/zahlomat-web" "$cache:/cache" -- \
  'cd /work/zahlomat-web && ./scripts/setup.sh web &&
   deps=$(ZAHLOMAT_WEB_CACHE=/cache web/build-deps.sh) &&
   ZAHLOMAT_WEB_DEPS=$deps ZAHLOMAT_WERROR=${ZAHLOMAT_WERROR:-OFF} cmake --workflow --preset web \
     $(scripts/fresh-for.sh build-web "$deps")'
# What the chroot made belongs to the tree's owner.
chown -R --reference="$top" "$top/build-web"
