# SPDX-License-Identifier: LicenseRef-Zahlomat
# Sourced: a minimal Debian 13 (trixie) made once with debootstrap into the
# cache, kept with what is installed into it, and commands run inside it with
# proc, sys, a fresh dev/pts, a tmpfs on dev/shm and the caller's folders
# mounted, always unmounted again. One run at a time (a lock beside the
# root); mounts that a killed run left behind are undone first. Needs root.
#   source scripts/debian13.sh
#   debian13_root                        # makes it where it is missing
#   debian13_run [HOST:INSIDE]... -- CMD # CMD in bash inside, the folders bound,
#                                        # ended after $debian13_timeout seconds (3600)
debian13_root="${XDG_CACHE_HOME:-$HOME/.cache}/zahlomat/debian13/root"

debian13_root() {
  [ "$(id -u)" -eq 0 ] || { echo "the Debian 13 chroot needs root" >&2; return 2; }
  if [ ! -f "$debian13_root/.complete" ]; then
    debian13_unmount_all  # never remove through a mount left behind
    rm -rf "$debian13_root"
    mkdir -p "$debian13_root"
    timeout 1200 debootstrap --variant=minbase trixie "$debian13_root" http://deb.debian.org/debian \
      >"$debian13_root.log" 2>&1 || { tail -20 "$debian13_root.log"; return 1; }
    touch "$debian13_root/.complete"
  fi
  chmod 755 "$debian13_root"  # apt's own user must reach the archives
  cp /etc/resolv.conf "$debian13_root/etc/resolv.conf"
}

# Every mount below the root, deepest first.
debian13_unmount_all() {
  local target
  awk -v root="$debian13_root/" 'index($2, root) == 1 { print $2 }' /proc/mounts | sort -r |
    while read -r target; do umount -l "$target" 2>/dev/null || true; done
}

debian13_run() {
  local binds=() status=0
  while [ "$1" != -- ]; do binds+=("$1"); shift; done
  shift
  exec {debian13_lock}>"$debian13_root.lock"
  flock "$debian13_lock"
  debian13_unmount_all
  mount_at() { # TYPE TARGET [OPTIONS]
    mkdir -p "$debian13_root/$2"
    mount -t "$1" ${3:+-o "$3"} "$1" "$debian13_root/$2"
  }
  mount_at proc proc && mount_at sysfs sys && mount_at devpts dev/pts newinstance,ptmxmode=0666 &&
    mount_at tmpfs dev/shm mode=1777 || status=1
  local bind
  for bind in "${binds[@]}"; do
    [ "$status" -eq 0 ] || break
    mkdir -p "$debian13_root/${bind#*:}"
    mount --bind "${bind%%:*}" "$debian13_root/${bind#*:}" || status=1
  done
  if [ "$status" -eq 0 ]; then
    timeout "${debian13_timeout:-3600}" chroot "$debian13_root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      HOME=/root LANG=C.UTF-8 TERM=dumb DEBIAN_FRONTEND=noninteractive ${JOBS:+JOBS=$JOBS} \
      ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} \
      ${ZAHLOMAT_WERROR:+ZAHLOMAT_WERROR=$ZAHLOMAT_WERROR} bash -c "$*" || status=$?
  fi
  debian13_unmount_all
  exec {debian13_lock}>&-
  return "$status"
}
