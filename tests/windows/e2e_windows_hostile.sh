#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The Windows program under Wine started in folders whose files no camera
# writes, one case per folder: the cases of the Linux test that a Windows
# folder can hold, and Windows' own: device names, names ending in a dot or
# a blank, a photo another program holds without sharing, a path past 260
# characters, and a name outside Windows-1252. In every case the window
# appears and plays: a task, a wrong answer judged, the end by keys.
#   e2e_windows_hostile.sh ZAHLOMAT.EXE XGRAB HOSTILE_FOLDER HOLD_FILE.EXE DEMO_FOLDER
set -euo pipefail
exe=$(realpath "$1") xgrab=$(realpath "$2") hostile=$(realpath "$3") hold=$(realpath "$4") demo=$(realpath "$5")
source "$(dirname "$0")/wine_xsession.sh"
wine_xsession_start
photo="$demo/Weinberg.jpg"

play() {  # FOLDER: the game starts there and plays a task
  start_wine_app "$1" "$exe"
  wait_pixel "${settings_pixel[@]}" "255 128 0" "the orange settings panel"
  answer_a_task_wrong
  end_by_keys
}
shows_every_photo() { ! grep -q "jpg nicht gefunden" "$work/app.log" || fail "$(cat "$work/app.log")"; }

# FIFOs and names that are no UTF-8 exist only in a Unix folder.
for case_name in $("$hostile" --list | grep -v '^non-utf8$'); do
  folder="$work/case-$case_name"
  "$hostile" "$case_name" "$folder"
  play "$folder"
  echo "PASS: $case_name"
done

case_name="device names"
folder="$work/devices"
mkdir "$folder"
for name in con.jpg aux.jpg nul.jpg; do cp "$photo" "$folder/$name"; done
printf 'Konsole\r\n' >"$folder/con.txt"
printf 'Nichts\r\n' >"$folder/nul.txt"
play "$folder"
shows_every_photo
echo "PASS: $case_name"

case_name="names ending in a dot or a blank"
folder="$work/ends"
mkdir "$folder"
cp "$photo" "$folder/Punkt.jpg."
cp "$photo" "$folder/Leer.jpg "
cp "$photo" "$folder/Leer .jpg"
printf 'Leerzeichen\r\n' >"$folder/Leer .txt"
mkdir "$folder/Ordner.jpg."
play "$folder"
shows_every_photo
echo "PASS: $case_name"

case_name="a photo held open without sharing"
folder="$work/held"
mkdir "$folder"
cp "$photo" "$folder/gesperrt.jpg"
wine "$hold" "$(windows_path "$folder/gesperrt.jpg")" >"$work/hold.log" 2>&1 &
helpers+=($!)
for _ in $(seq 300); do grep -q held "$work/hold.log" && break; sleep 0.1; done
grep -q held "$work/hold.log" || fail "the photo could not be held: $(cat "$work/hold.log")"
play "$folder"
grep -q "gesperrt.jpg nicht gefunden!" "$work/app.log" || fail "the held photo was not told: $(cat "$work/app.log")"
echo "PASS: $case_name"

case_name="a path past 260 characters"
folder="$work/long"
mkdir "$folder"
long=$(printf 'Ferienfoto%.0s' $(seq 24))  # 240 characters, near the 255 a name may have
cp "$photo" "$folder/$long.jpg"
printf 'Lang\r\n' >"$folder/$long.txt"
[ ${#folder} -lt 200 ] && [ $(($(windows_path "$folder/$long.jpg" | wc -c))) -gt 260 ] || fail "the path is not long"
play "$folder"
shows_every_photo
echo "PASS: $case_name"

case_name="a name outside Windows-1252"
folder="$work/unicode"
mkdir "$folder"
cp "$photo" "$folder/Łódź.jpg"
printf 'Altstadt\r\n' >"$folder/Łódź.txt"
play "$folder"
shows_every_photo
echo "PASS: $case_name"
