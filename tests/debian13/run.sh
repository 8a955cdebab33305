#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The whole Linux suite on Debian 13: a minimal trixie made once with
# debootstrap into the cache (kept with what the set-up installs into it),
# this source tree copied in, the project's own set-up run there, and
# "make test WERROR=ON". proc, sys, a fresh dev/pts and a tmpfs on dev/shm
# are mounted for the run and always unmounted again. Needs root.
#   tests/debian13/run.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "run.sh: the Debian 13 chroot needs root" >&2; exit 2; }
root="${XDG_CACHE_HOME:-$HOME/.cache}/zahlomat/debian13/root"

if [ ! -f "$root/.complete" ]; then
  rm -rf "$root"
  mkdir -p "$root"
  timeout 1200 debootstrap --variant=minbase trixie "$root" http://deb.debian.org/debian >"$root.log" 2>&1 ||
    { tail -20 "$root.log"; exit 1; }
  touch "$root/.complete"
fi
chmod 755 "$root"  # apt's own user must reach the archives
cp /etc/resolv.conf "$root/etc/resolv.conf"

mounted=()
unmount_all() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
}
trap unmount_all EXIT
mount_at() { # TYPE TARGET [OPTIONS]
  mkdir -p "$root/$2"
  mount -t "$1" ${3:+-o "$3"} "$1" "$root/$2"
  mounted+=("$root/$2")
}
mount_at proc proc
mount_at sysfs sys
mount_at devpts dev/pts newinstance,ptmxmode=0666
mount_at tmpfs dev/shm mode=1777

# The tree as a clean clone has it, without the builds of this machine.
rm -rf "$root/work/zahlomat"
mkdir -p "$root/work/zahlomat"
(cd "$top" && git ls-files -z | tar --null -T - -cf -) | tar -xf - -C "$root/work/zahlomat"

timeout 3000 chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  HOME=/root LANG=C.UTF-8 TERM=dumb DEBIAN_FRONTEND=noninteractive \
  bash -c 'cd /work/zahlomat && ./scripts/setup.sh && make test WERROR=ON'
