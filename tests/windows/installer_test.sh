#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The installer, silently in a fresh prefix: the files and both shortcuts,
# the uninstall entry in Windows' list of programs, the program started as
# each shortcut starts it and playing a task there, and an uninstall that
# leaves nothing behind but a photo the user put into the program's folder;
# the installer's own version resource and manifest.
#   installer_test.sh INSTALLER.exe XGRAB VERSION PUBLISHER LANGUAGES
# LANGUAGES: the codes the game speaks, German first, comma-separated.
set -euo pipefail
installer=$(realpath "$1") xgrab=$(realpath "$2") version=$3 publisher=$4 languages=${5//,/ }
here=$(dirname "$0")
source "$here/wine_xsession.sh"
wine_xsession_start
drive_c="$WINEPREFIX/drive_c"
folder="$drive_c/Program Files/Zahlomat"
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zahlomat"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zahlomat'
# A Windows path of the prefix as a host path.
host_path() { local p=${1//\\//}; echo "$drive_c/${p#C:/}"; }

case_name="the installer's version resource and its DPI-aware manifest"
resources=$(/usr/bin/python3 "$here/version_resource.py" "$installer")
for expected in "ProductName=Zahlomat" "ProductVersion=$version" "FileVersion=$version" "CompanyName=$publisher" \
  "dpiAware=true" "dpiAwareness=PerMonitorV2,System"; do
  grep -qxF "$expected" <<<"$resources" || fail "no $expected in the installer's resources: $(tr '\n' '|' <<<"$resources")"
done
echo "PASS: $case_name"

case_name="a silent install"
timeout 120 wine "$installer" /S || fail "the installer ended with $?"
for f in zahlomat.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libexif-12.dll libstdc++-6.dll libgcc_s_seh-1.dll \
  libwinpthread-1.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll quox.bmp quoxx.bmp Weinberg.jpg \
  Weinberg.txt LICENSE.txt \
  licences/Qt/LGPL-3.0-only.txt licences/Qt/SOURCE.txt licences/libexif/COPYING.txt \
  licences/libexif/SOURCE.txt licences/libjpeg-turbo/LICENSE.md licences/MinGW/winpthreads.txt \
  licences/Qt-bundled/FreeType.txt Uninstall.exe; do
  [ -f "$folder/$f" ] || fail "not installed: $f"
done
for code in $languages; do
  case $code in de | en) ;; *) [ -f "$folder/LICENSE.$code.txt" ] || fail "not installed: LICENSE.$code.txt" ;; esac
done
shortcuts=$(cd "$menu" && ls)
[ "$shortcuts" = "$(printf '%s\n' "Zahlomat entfernen.lnk" "Zahlomat – Eigene Fotos ….lnk" "Zahlomat.lnk")" ] ||
  fail "the Start menu holds: $shortcuts"
entry() { wine_reg "$key" "$1"; }
[ "$(entry DisplayName)" = "Zahlomat" ] || fail "DisplayName: $(entry DisplayName)"
[ "$(entry DisplayVersion)" = "$version" ] || fail "DisplayVersion: $(entry DisplayVersion)"
[ "$(entry Publisher)" = "$publisher" ] || fail "Publisher: $(entry Publisher)"
[ "$(entry DisplayIcon)" = 'C:\Program Files\Zahlomat\zahlomat.exe' ] || fail "DisplayIcon: $(entry DisplayIcon)"
[ "$(entry UninstallString)" = '"C:\Program Files\Zahlomat\Uninstall.exe"' ] || fail "UninstallString: $(entry UninstallString)"
size=$(entry EstimatedSize)
[ $((size)) -gt 10000 ] || fail "EstimatedSize: $size KiB"
echo "PASS: $case_name"

# shortcut NAME: the shortcut's target, working folder and arguments.
shortcut() { mapfile -t link < <(/usr/bin/python3 "$here/shell_link.py" "$menu/$1"); }

case_name="the shortcut \"Zahlomat\" plays the demo photos"
shortcut Zahlomat.lnk
[ "${link[0]}" = 'C:\Program Files\Zahlomat\zahlomat.exe' ] || fail "target: ${link[0]}"
[ "${link[1]}" = 'C:\Program Files\Zahlomat' ] || fail "working folder: ${link[1]}"
[ "${link[2]}" = "--language de" ] || fail "arguments: ${link[2]}"
# The arguments split as Windows splits them: none holds a blank or a quote.
start_wine_app "$(host_path "${link[1]}")" "${link[0]}" ${link[2]}
wait_count "${tile0[@]}" "$blue" 10000 "tile 0 covers the photo in blue"
answer_a_task_wrong
end_by_keys
grep -q "nicht gefunden" "$work/app.log" && fail "the demo folder was not read: $(cat "$work/app.log")"
echo "PASS: $case_name"

case_name="the shortcut \"Zahlomat – Eigene Fotos …\" opens the folder dialog"
shortcut "Zahlomat – Eigene Fotos ….lnk"
[ "${link[0]}" = 'C:\Program Files\Zahlomat\zahlomat.exe' ] || fail "target: ${link[0]}"
[ "${link[1]}" = 'C:\Program Files\Zahlomat' ] || fail "working folder: ${link[1]}"
[ "${link[2]}" = "--language de --choose-folder" ] || fail "arguments: ${link[2]}"
(cd "$(host_path "${link[1]}")" && exec wine "${link[0]}" ${link[2]}) >"$work/app.log" 2>&1 &
app=$!
# Wine's folder dialog keeps its own title, "Select Folder" in the display
# language: "Ordner auswählen" on the German Windows the tests run.
wait_window "^(Ordner mit Fotos wählen|Ordner auswählen|Select Folder)$"
stop_app
timeout 30 wineserver -k || true
echo "PASS: $case_name"

case_name="the uninstaller leaves the user's photo"
cp "$folder/Weinberg.jpg" "$folder/Meins.jpg"
timeout 120 wine "$folder/Uninstall.exe" /S || fail "the uninstaller ended with $?"
# It copies itself to the temporary folder and removes from there.
timeout 120 wineserver -w
left=$(cd "$folder" && find . -mindepth 1 | sort)
[ "$left" = "./Meins.jpg" ] || fail "left in the program's folder: $left"
[ ! -e "$menu" ] || fail "the Start menu folder is still there: $(ls "$menu")"
timeout 60 wine reg query "$key" >/dev/null 2>&1 && fail "the uninstall entry is still there"
echo "PASS: $case_name"
