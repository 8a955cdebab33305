#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The installer and the uninstaller in each of the game's languages, clicked
# through in a fresh prefix of that Windows display language: no label and
# no button on any page needs more room than it has, the licence page shows
# the German text first and then the one of the installer's language, and
# installing once more asks one yes-or-no question whose "No" leaves the
# installed version as it is. The controls are read through window_control.exe.
#   installer_labels_test.sh INSTALLER.exe XGRAB WINDOW_CONTROL.exe LANGUAGES
# LANGUAGES: the codes the game speaks, German first, comma-separated.
set -euo pipefail
installer=$(realpath "$1") xgrab=$(realpath "$2") control=$(realpath "$3") languages=${4//,/ }
here=$(dirname "$0")
source "$here/wine_xsession.sh"
source "$here/window_controls.sh"
source "$here/wine_language.sh"
source "$here/installer_languages.sh"
wine_xsession_start

# uncut TITLE PAGE: no control of that window cuts its text; fails when
# the window is gone. The pages' two bold titles have fonts of their own:
# the header's (ID 1037) and that of the welcome and the finish page (ID 1201).
uncut() {
  local cut
  cut=$(timeout 30 wine "$control" cut "$1" 1037=8b 1201=12b | tr -d '\r') || return 1
  [ -z "$cut" ] || fail "$locale, $2: $(tr '\n' '|' <<<"$cut")"
}
# walk TITLE WHAT LAST: every page of that window checked uncut, the default
# button (Next, Install, Uninstall) pressed on each, up to the page with a
# control matching LAST. A page counts once its controls stay the same for
# half a second; the button is pressed once it is no longer greyed out. The
# uninstaller starts itself anew from a copy, under the same title: a window
# gone between two looks is looked for again.
walk() {
  local before="" page="" settled
  for _ in $(seq 240); do
    settled=$page
    sleep 0.5
    page=$(controls "$1") || page=""
    [ -n "$page" ] && [ "$page" = "$settled" ] && [ "$page" != "$before" ] || continue
    uncut "$1" "$2, the page with: $(grep -m1 -v $'^[^\t]*\t\t$' <<<"$page" | cut -f3 | cut -c1-40)" || continue
    grep -qE "$3" <<<"$page" && return 0
    timeout 30 wine "$control" press "$1" 1 >/dev/null 2>&1 && before=$page
  done
  fail "$2 does not reach a page with '$3'"
}

# wait_gone TITLE: waits up to 60 s for that window to close.
wait_gone() {
  for _ in $(seq 120); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.5
  done
  fail "the window '$1' stays open"
}

for code in $languages; do
  installer_language "$code"
  case_name="every page uncut in $locale, the licence German first"
  in_language "$locale"
  (exec timeout 240 wine "$installer") >"$work/installer.log" 2>&1 &
  app=$!
  wait_control Zahlomat '^ComboBox'
  uncut Zahlomat "the language dialog" || fail "no language dialog"
  press Zahlomat OK
  wait_control "$setup" '^Static'
  shown=$(timeout 30 wine "$control" direction "$setup" | tr -d '\r')
  [ "$shown" = "$direction" ] || fail "the installer is laid out $shown, not $direction"
  walk "$setup" "the installer" '^RichEdit20W'
  licence=$(timeout 30 wine "$control" text "$setup" RichEdit20W | tr -d '\r')
  texts=$(grep -nxE "Deutsch|English|$(sed 's/[()]/\\&/g' <<<"$licence_translation")" <<<"$licence" | cut -d: -f2)
  [ "$(tr '\n' '|' <<<"$texts")" = "Deutsch|$licence_translation|" ] || fail "the licence's texts: $(tr '\n' '|' <<<"$texts")"
  walk "$setup" "the installer" $'^Button\tchecked\t'
  stop_app
  timeout 60 wineserver -w || true
  echo "PASS: $case_name"

  case_name="installing again in $locale asks yes or no, and No keeps the installed version"
  (exec timeout 120 wine "$installer") >"$work/installer.log" 2>&1 &
  app=$!
  wait_control Zahlomat '^ComboBox'
  press Zahlomat OK
  wait_control "$setup" '^Static.*Zahlomat'
  buttons=$(controls "$setup" | grep -c '^Button') || true
  [ "$buttons" = 2 ] || fail "the question has $buttons buttons: $(controls "$setup" | tr '\n' '|')"
  uncut "$setup" "the question" || fail "no question"
  timeout 30 wine "$control" press "$setup" 7 || fail "the question has no No"
  wait "$app" || true
  app=""
  [ -f "$folder/zahlomat.exe" ] || fail "No removed the installed version"
  echo "PASS: $case_name"

  case_name="the uninstaller's pages uncut in $locale"
  cp "$folder/Weinberg.jpg" "$folder/Meins.jpg" # the last page then names what it kept
  (exec timeout 240 wine "$folder/Uninstall.exe") >"$work/uninstaller.log" 2>&1 &
  app=$!
  walk "$removal" "the uninstaller" '^C:.Program Files.Zahlomat$'
  timeout 30 wine "$control" press "$removal" 1 || fail "no Finish button"
  wait_gone "$removal"
  wait "$app" || true
  app=""
  timeout 60 wineserver -w || true
  echo "PASS: $case_name"
done
