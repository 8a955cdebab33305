# SPDX-License-Identifier: LicenseRef-Zahlomat
# Sourced by the installer tests, after wine_xsession.sh.
# in_language LL_CC: a fresh prefix whose Windows display language is that
# of the Unix locale LL_CC.UTF-8, made for the prefix; $folder and $menu
# are the program's folder and its Start-menu folder there.
in_language() {
  wine_prefix_remove
  wine_prefix_copy no-trap
  mkdir "$WINEPREFIX/locales"
  localedef -i "$1" -f UTF-8 "$WINEPREFIX/locales/$1.UTF-8" >/dev/null 2>&1 || [ -d "$WINEPREFIX/locales/$1.UTF-8" ] ||
    fail "localedef $1 failed"
  export LOCPATH="$WINEPREFIX/locales" LANG="$1.UTF-8" LC_ALL="$1.UTF-8"
  drive_c="$WINEPREFIX/drive_c"
  folder="$drive_c/Program Files/Zahlomat"
  menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zahlomat"
}
