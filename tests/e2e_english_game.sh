#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# A whole game in English in the real program, by keys, heard over AT-SPI
# (english_game.py); and the first frame in each of the other languages,
# its captions on the screen.
#   e2e_english_game.sh ZAHLOMAT XGRAB DEMO_FOLDER LANGUAGES
# LANGUAGES: the codes the game speaks, German first, comma-separated.
set -euo pipefail
source "$(dirname "$0")/own_bus.sh"
zahlomat=$(realpath "$1") xgrab=$(realpath "$2") demo=$(realpath "$3") languages=${4//,/ }
source "$(dirname "$0")/xsession.sh"
start_xvfb
case_name="a whole game in English"
enable_accessibility
demo_photos
start_app "$work/fotos" LANGUAGE=en
wait_pixel "${settings_pixel[@]}" "255 128 0" "the orange settings panel"
/usr/bin/python3 "$(dirname "$0")/english_game.py" || fail "see above"
expect_exit
echo "PASS: $case_name"

case_name="the first frame in every other language"
for language in $languages; do
  case $language in de | en) continue ;; esac
  start_app "$work/fotos" --language "$language"
  wait_pixel "${settings_pixel[@]}" "255 128 0" "$language: the orange settings panel"
  settings_captions_inside "$language"
  window_captions_inside "$language"
  keys Tab Return                           # from "neue Aufgabe" on to "Ende"
  expect_exit
done
echo "PASS: $case_name"
