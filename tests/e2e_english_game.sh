#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# A whole game in English in the real program, by keys, heard over AT-SPI
# (english_game.py); and the first frame in each of the other languages,
# its captions on the screen.
#   e2e_english_game.sh ZAHLOMAT XGRAB DEMO_FOLDER
set -euo pipefail
source "$(dirname "$0")/own_bus.sh"
zahlomat=$(realpath "$1") xgrab=$(realpath "$2") demo=$(realpath "$3")
source "$(dirname "$0")/xsession.sh"
start_xvfb
case_name="a whole game in English"
enable_accessibility
mkdir "$work/fotos"
cp "$demo"/* "$work/fotos/"
start_app "$work/fotos" LANGUAGE=en
wait_pixel "${settings_pixel[@]}" "255 128 0" "the orange settings panel"
/usr/bin/python3 "$(dirname "$0")/english_game.py" || fail "see above"
expect_exit
echo "PASS: $case_name"

# caption_inside NAME X Y W H: the settings panel's yellow caption drawn in
# the rectangle (window coordinates), and none of it in the rectangle's last
# two columns, where a caption cut off by its control would end.
caption_inside() {
  wait_count "$2" "$3" "$4" "$5" "$yellow" 30 "$language: the caption of $1"
  expect_none $(($2 + $4 - 2)) "$3" 2 "$5" "$yellow" "$language: the caption of $1 reaches its right edge"
}
case_name="the first frame in every other language"
for language in fr es tr pl uk; do
  start_app "$work/fotos" --language "$language"
  wait_pixel "${settings_pixel[@]}" "255 128 0" "$language: the orange settings panel"
  caption_inside ZahlbereichsL 247 260 209 24
  caption_inside TempoL 251 372 77 33
  for row in 0 1 2 3; do
    caption_inside "RechenartCB$((row + 1))" 495 $((296 + 32 * row)) 185 25
  done
  keys Tab Return                           # from "neue Aufgabe" on to "Ende"
  expect_exit
done
echo "PASS: $case_name"
