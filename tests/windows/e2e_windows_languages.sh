#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The Windows program's first frame in the languages Windows' display
# language or --language chooses, each caption of the settings panel inside
# its control, and the end by keys.
#   e2e_windows_languages.sh ZAHLOMAT.EXE XGRAB DEMO_FOLDER LANGUAGES
# LANGUAGES: the codes the game speaks, German first, comma-separated.
set -euo pipefail
exe=$(realpath "$1") xgrab=$(realpath "$2") demo=$(realpath "$3") languages=${4//,/ }
source "$(dirname "$0")/wine_xsession.sh"
wine_xsession_start
demo_photos

case_name="the first frame in every language"
# first_frame LOCALE [ARG...]: the game started in Windows' display language of that locale.
first_frame() {
  local locale=$1
  shift
  wine_locale "$locale"
  start_wine_app "$work/fotos" "$exe" "$@"
  wait_pixel "${settings_pixel[@]}" "255 128 0" "$locale $*: the orange settings panel"
  settings_captions_inside "$locale $*"
  keys Tab Return                           # from the first button on to the one that ends the game
  expect_exit
}
first_frame en_US.UTF-8
first_frame fr_FR.UTF-8
# The German captions are the layout's own; each translation's must fit it.
for code in $languages; do
  [ "$code" = de ] || first_frame en_US.UTF-8 --language "$code"
done
wine_locale de_DE.UTF-8
echo "PASS: $case_name"
