#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The installer in its languages, each in a fresh prefix whose Windows
# display language the Unix locale sets: the language dialog preselects it,
# a silent install names the Start-menu shortcuts in it and gives the game
# "--language CODE", and the uninstaller removes the shortcuts by the names
# the installer recorded.
#   installer_languages_test.sh INSTALLER.exe XGRAB WINDOW_CONTROL.exe LANGUAGES
# LANGUAGES: the codes the game speaks, German first, comma-separated.
set -euo pipefail
installer=$(realpath "$1") xgrab=$(realpath "$2") control=$(realpath "$3") languages=${4//,/ }
here=$(dirname "$0")
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zahlomat'
source "$here/wine_xsession.sh"
source "$here/window_controls.sh"
source "$here/wine_language.sh"
source "$here/installer_languages.sh"
wine_xsession_start

case_name="the language dialog preselects Windows' display language"
installer_language fr
in_language "$locale"
(exec timeout 120 wine "$installer") >"$work/installer.log" 2>&1 &
app=$!
wait_control Zahlomat $'^ComboBox\t\tFrançais$'
press Zahlomat OK
wait_control "$setup" "^Static.*Bienvenue"
stop_app
echo "PASS: $case_name"

# The shortcuts' names and arguments in each language, and their removal.
for code in $languages; do
  installer_language "$code"
  case_name="the shortcuts in $locale"
  in_language "$locale"
  timeout 120 wine "$installer" /S || fail "the installer ended with $?"
  shortcuts=$(cd "$menu" && ls)
  [ "$shortcuts" = "$(printf '%s.lnk\n' "$own_photos" "$uninstall" "Zahlomat" | sort)" ] ||
    fail "the Start menu holds: $shortcuts"
  mapfile -t link < <(/usr/bin/python3 "$here/shell_link.py" "$menu/Zahlomat.lnk")
  [ "${link[2]}" = "--language $code" ] || fail "Zahlomat's arguments: ${link[2]}"
  [ "${link[1]}" = 'C:\Program Files\Zahlomat' ] || fail "Zahlomat's working folder: ${link[1]}"
  mapfile -t link < <(/usr/bin/python3 "$here/shell_link.py" "$menu/$own_photos.lnk")
  [ "${link[2]}" = "--language $code --choose-folder" ] || fail "$own_photos's arguments: ${link[2]}"
  # Without the recorded language the uninstaller speaks English, Windows'
  # display language here; it removes the names the installer recorded.
  timeout 60 wine reg delete "$key" /v "Installer Language" /f >/dev/null 2>&1 || fail "no recorded language"
  timeout 30 wineserver -w || true
  export LANG=C.UTF-8 LC_ALL=C.UTF-8
  timeout 120 wine "$folder/Uninstall.exe" /S || fail "the uninstaller ended with $?"
  timeout 120 wineserver -w
  [ ! -e "$menu" ] || fail "left in the Start menu: $(ls "$menu")"
  echo "PASS: $case_name"
done
