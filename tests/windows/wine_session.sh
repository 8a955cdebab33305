# SPDX-License-Identifier: LicenseRef-Zahlomat
# Sourced by the Windows tests: a private copy of the template prefix, and
# its removal with its wineserver and every process in it. wine_prefix_copy
# removes it at exit unless told "no-trap" (a caller with its own clean-up
# then calls wine_prefix_remove).

# A host path as Wine's Z: drive names it.
windows_path() {
  local path
  path="$(realpath -m "$1")"
  echo "Z:${path//\//\\}"
}

wine_prefix_copy() {
  local template="${ZAHLOMAT_WINE_TEMPLATE:?the template prefix}"
  WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/zahlomat-wine.XXXXXX")"
  export WINEPREFIX
  [ "${1:-}" = no-trap ] || trap wine_prefix_end EXIT
  # The registry is copied, the installed Windows files hard-linked: nothing
  # here writes them in place, and a hard link costs no copy.
  # With its update stamp, Wine takes the copy as up to date and leaves it as it is.
  cp -a "$template"/*.reg "$template"/.update-timestamp "$template"/dosdevices "$WINEPREFIX/"
  cp -al "$template/drive_c" "$WINEPREFIX/drive_c"
  wine_locale "${ZAHLOMAT_WINE_LANG:-de_DE.UTF-8}" || return 1
  export WINEDEBUG="${WINEDEBUG:--all,err+module}"
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  [ -n "${ZAHLOMAT_WINE_PATH:-}" ] && export WINEPATH="$ZAHLOMAT_WINE_PATH"
  return 0
}

# wine_locale LOCALE: Wine's Windows display language and user locale from
# now on, taken from the Unix locale (made by scripts/setup.sh into the
# cache): German unless a test asks for another.
wine_locale() {
  export LOCPATH="${ZAHLOMAT_LOCALES:-$HOME/.cache/zahlomat/locales}"
  [ -d "$LOCPATH/$1" ] || { echo "the locale $1 is missing in $LOCPATH: run scripts/setup.sh windows" >&2; return 1; }
  # The shell collates in C.UTF-8, a locale it has without LOCPATH: byte order.
  { export LANG=$1 LC_COLLATE=C.UTF-8; unset LC_ALL LC_MESSAGES LANGUAGE; } 2>/dev/null
  if [ -n "${WINEPREFIX:-}" ]; then timeout 30 wineserver -k 2>/dev/null || true; fi
}

wine_prefix_remove() {
  [ -d "${WINEPREFIX:-}" ] || return 0
  timeout 30 wineserver -k 2>/dev/null || true
  timeout 30 wineserver -w 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}

wine_prefix_end() {
  local status=$?
  wine_prefix_remove
  exit $status
}

# drive_c_listing: every file and folder of the prefix's drive C with its
# size and time of last change, to compare before and after a run.
drive_c_listing() {
  (cd "$WINEPREFIX/drive_c" && find . -printf '%p %s %T@\n' | sort)
}

# drive_c_changes BEFORE: what changed on drive C since that listing, once
# every process of the prefix has ended; nothing when nothing did.
drive_c_changes() {
  timeout 30 wineserver -w || true
  diff <(echo "$1") <(drive_c_listing) || true
}

# wine_reg KEY VALUE: a registry value of the prefix, as text.
wine_reg() {
  timeout 60 wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v v="$2" '$1 == v { $1 = ""; $2 = ""; sub(/^  */, ""); print }'
}
