#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The Windows program's first frame in the languages Windows' display
# language or --language chooses, each caption of the settings panel inside
# its control, and the end by keys.
#   e2e_windows_languages.sh ZAHLOMAT.EXE XGRAB DEMO_FOLDER
set -euo pipefail
exe=$(realpath "$1") xgrab=$(realpath "$2") demo=$(realpath "$3")
source "$(dirname "$0")/wine_xsession.sh"
wine_xsession_start
demo_photos

case_name="the first frame in every language"
# LOCALE  ARGS
while read -r locale args; do
  wine_locale "$locale"
  # shellcheck disable=SC2086
  start_wine_app "$work/fotos" "$exe" $args
  wait_pixel "${settings_pixel[@]}" "255 128 0" "$locale $args: the orange settings panel"
  settings_captions_inside "$locale $args"
  keys Tab Return                           # from the first button on to the one that ends the game
  expect_exit
done <<'TABLE'
en_US.UTF-8
fr_FR.UTF-8
en_US.UTF-8 --language es
en_US.UTF-8 --language tr
en_US.UTF-8 --language pl
en_US.UTF-8 --language uk
TABLE
wine_locale de_DE.UTF-8
echo "PASS: $case_name"
