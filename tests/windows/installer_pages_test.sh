#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The installer's and the uninstaller's pages as a user clicks through them
# in a fresh prefix: titles without a trailing blank, Zahlomat's own
# pictures and footer, the licence page opening on the German text under a
# heading that says it holds, the finish page starting the game in the
# program's folder and making the desktop shortcut when it is ticked, the
# uninstall entry's values with the types Windows reads, and the
# uninstaller's last page naming the photos it kept while it removes the
# desktop shortcut. The pages' controls are read and pressed through
# window_control.exe; their pictures are seen on the X screen.
#   installer_pages_test.sh INSTALLER.exe XGRAB WINDOW_CONTROL.exe VERSION
set -euo pipefail
installer=$(realpath "$1") xgrab=$(realpath "$2") control=$(realpath "$3") version=$4
here=$(dirname "$0")
source "$here/wine_xsession.sh"
source "$here/window_controls.sh"
wine_xsession_start
drive_c="$WINEPREFIX/drive_c"
folder="$drive_c/Program Files/Zahlomat"
desktop_link="$drive_c/users/Public/Desktop/Zahlomat.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zahlomat'
setup="Installation von Zahlomat" removal="Deinstallation von Zahlomat"
orange="255 128 0"

# window_orange TITLE MIN WHAT: at least MIN pixels of the program's orange in that window.
window_orange() {
  local id
  id=$(xdotool search --onlyvisible --name "^$1\$" | head -n 1) || fail "no visible window '$1'"
  eval "$(xdotool getwindowgeometry --shell "$id")"
  wait_count 0 0 "$WIDTH" "$HEIGHT" "$orange" "$2" "$3"
}

case_name="the welcome page"
(exec timeout 240 wine "$installer") >"$work/installer.log" 2>&1 &
app=$!
# The language dialog comes first, on Windows' display language.
wait_control Zahlomat $'^ComboBox\t\tDeutsch$'
press Zahlomat OK
wait_control "$setup" "^Static.*Willkommen zur Installation"
# The side picture's orange strip and uncovered tile (the page scales it a
# little); NSIS's own has none.
window_orange "$setup" 2000 "Zahlomat's side picture"
echo "PASS: $case_name"

case_name="the licence page opens on the German text"
press "$setup" "Weiter >"
wait_control "$setup" "^RichEdit20W"
licence=$(timeout 30 wine "$control" text "$setup" RichEdit20W | tr -d '\r')
[ "$(head -n 1 <<<"$licence")" = "Zahlomat-Lizenz (LicenseRef-Zahlomat)" ] ||
  fail "the licence's first line: $(head -n 1 <<<"$licence")"
[ "$(grep -nxE 'Deutsch|English' <<<"$licence" | cut -d: -f2 | tr '\n' ' ')" = "Deutsch English " ] ||
  fail "the German text does not come first"
grep -qx "Weichen die beiden Fassungen voneinander ab, gilt die deutsche." <<<"$licence" || fail "the German last word is missing"
page=$(controls "$setup")
grep -qx $'Static\t\tLizenz: es gilt die deutsche Fassung' <<<"$page" || fail "the heading: $(grep -m3 Static <<<"$page")"
grep -qx $'Static\t\tZahlomat '"$version" <<<"$page" || fail "the footer is not \"Zahlomat $version\""
grep -q "Nullsoft" <<<"$page" && fail "the footer names the installer tool"
# The header picture's orange line.
window_orange "$setup" 300 "Zahlomat's header picture"
echo "PASS: $case_name"

case_name="the finish page starts the game and makes the desktop shortcut"
press "$setup" "Annehmen"
wait_control "$setup" "^Button.*Weiter >"
press "$setup" "Weiter >"
wait_control "$setup" "^Button.*Installieren"
press "$setup" "Installieren"
wait_control "$setup" $'^Button\tchecked\tZahlomat starten$'
wait_control "$setup" $'^Button\t\tVerknüpfung auf dem Desktop anlegen$'
window_orange "$setup" 2000 "Zahlomat's side picture"
timeout 30 wine "$control" tick "$setup" "Verknüpfung auf dem Desktop anlegen" || fail "no desktop shortcut to tick"
press "$setup" "Fertigstellen"
# The game of this prefix (tests running side by side start theirs).
game_of_prefix() {
  local pid
  for pid in $(pgrep -f '^C:\\Program Files\\Zahlomat\\zahlomat.exe'); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && echo "$pid" && return 0
  done
  return 1
}
game=""
for _ in $(seq 150); do
  xdotool search --onlyvisible --name '^Zahlomat$' >/dev/null 2>&1 && game=$(game_of_prefix) && break
  sleep 0.1
done
[ -n "$game" ] || fail "the game's window did not appear"
# Wine moves a new process into its working folder while it starts.
for _ in $(seq 50); do [ "$(readlink "/proc/$game/cwd")" = "$folder" ] && break; sleep 0.1; done
[ "$(readlink "/proc/$game/cwd")" = "$folder" ] || fail "the game runs in $(readlink "/proc/$game/cwd")"
kill "$game"
wait "$app" || fail "the installer ended with $?"
app=""
[ -f "$desktop_link" ] || fail "no desktop shortcut"
mapfile -t link < <(/usr/bin/python3 "$here/shell_link.py" "$desktop_link")
[ "${link[0]}" = 'C:\Program Files\Zahlomat\zahlomat.exe' ] || fail "the desktop shortcut's target: ${link[0]}"
[ "${link[1]}" = 'C:\Program Files\Zahlomat' ] || fail "the desktop shortcut's working folder: ${link[1]}"
[ "${link[2]}" = "--language de" ] || fail "the desktop shortcut's arguments: ${link[2]}"
echo "PASS: $case_name"

case_name="the uninstall entry's values have the types Windows reads"
timeout 30 wineserver -w || true
entry=$(timeout 60 wine reg query "$key" 2>/dev/null | tr -d '\r' | awk 'NF >= 3 { name = $1; type = $2; $1 = ""; $2 = ""; sub(/^  */, ""); print name, type, $0 }')
for expected in "NoModify REG_DWORD 0x1" "NoRepair REG_DWORD 0x1" "Publisher REG_SZ " "DisplayVersion REG_SZ $version" \
  'DisplayIcon REG_SZ C:\Program Files\Zahlomat\zahlomat.exe' "EstimatedSize REG_DWORD 0x"; do
  grep -qF "$expected" <<<"$entry" || fail "no \"$expected\" in the uninstall entry: $entry"
done
echo "PASS: $case_name"

case_name="the uninstaller keeps the user's photo, says so, and removes the desktop shortcut"
cp "$folder/Weinberg.jpg" "$folder/Meins.jpg"
(exec timeout 240 wine "$folder/Uninstall.exe") >"$work/uninstaller.log" 2>&1 &
app=$!
wait_control "$removal" "^Button.*Deinstallieren"
press "$removal" "Deinstallieren"
wait_control "$removal" "^Button.*Fertigstellen"
page=$(controls "$removal")
grep -qF "Fotos und andere Dateien, die Sie selbst in den Programmordner gelegt haben, sind dort geblieben:" <<<"$page" ||
  fail "the last page does not name the kept photos: $(tr "\n" "|" <<<"$page")"
grep -qxF 'C:\Program Files\Zahlomat' <<<"$page" || fail "the last page does not name the program's folder"
window_orange "$removal" 2000 "Zahlomat's side picture"
press "$removal" "Fertigstellen"
timeout 120 wineserver -w
app=""
[ "$(cd "$folder" && find . -mindepth 1)" = "./Meins.jpg" ] || fail "left in the program's folder: $(cd "$folder" && find . -mindepth 1)"
[ ! -e "$desktop_link" ] || fail "the desktop shortcut is still there"
echo "PASS: $case_name"
