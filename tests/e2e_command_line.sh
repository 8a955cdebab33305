#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The command line of the real program: help and version without a display,
# Qt's message for a wrong option, a folder given as argument or chosen in
# the folder dialog (the game reads it: it names the missing files of that
# folder, not of the one it was started in), and Qt's own options.
#   e2e_command_line.sh ZAHLOMAT XGRAB DEMO_FOLDER VERSION LANGUAGES
# LANGUAGES: the codes the game speaks, German first, comma-separated.
set -euo pipefail
zahlomat=$(realpath "$1") xgrab=$(realpath "$2") demo=$(realpath "$3") version=$4 languages=${5//,/ }
listed=${5//,/, }
source "$(dirname "$0")/xsession.sh"

# A folder whose only "photo" cannot be opened: the game says so on stderr.
mkdir -p "$work/start" "$work/own photos/ferien.jpg"
cp "$demo"/* "$work/start/"

case_name="--help and --version need no display"
out=$(cd "$work/start" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zahlomat" --help) || fail "--help: exit $?"
grep -q "^Aufruf: .*zahlomat \[Optionen\] \[ORDNER\]" <<<"$out" || fail "--help: $out"
grep -q -- "--choose-folder" <<<"$out" || fail "--help names no --choose-folder"
# The list of codes may wrap: read as one line.
tr -s ' \n' '  ' <<<"$out" | grep -q -- "--language <CODE> .*$listed" || fail "--help names no --language: $out"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zahlomat" -v) || fail "-v: exit $?"
[ "$out" = "zahlomat $version" ] || fail "-v printed: $out"
echo "PASS: $case_name"

case_name="--help in the language chosen"
# LANGUAGE-VALUE  LANG-VALUE  ARGS  EXPECTED-FIRST-LINE
# French has a space before the colon, from Qt 6.8 on a no-break one.
while IFS='|' read -r language lang args expected; do
  # shellcheck disable=SC2086
  out=$(cd "$work/start" && env -u DISPLAY -u WAYLAND_DISPLAY LANGUAGE="$language" LANG="$lang" "$zahlomat" $args --help |
        head -n 1) || fail "$language/$lang/$args: exit $?"
  [[ "$out" == $expected ]] || fail "LANGUAGE=$language LANG=$lang $args --help began: $out"
done <<'TABLE'
||--language en|Usage: *zahlomat [[]options[]] [[]FOLDER[]]
|de_DE.UTF-8|--language FR_ca|Utilisation*: *zahlomat [[]options[]] [[]DOSSIER[]]
en||--language tr|Kullanım: *
|fr_FR.UTF-8||Utilisation*: *zahlomat [[]options[]] [[]DOSSIER[]]
en_GB:de|||Usage: *
zh_CN:pl|||Sposób użycia: *
pt_PT:de|||Uso: *
|C||Aufruf: *
TABLE
echo "PASS: $case_name"

case_name="--help whole in each language, within 79 columns"
for language in $languages; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zahlomat" --language "$language" --help) ||
    fail "$language: --help: exit $?"
  [ "$language" = en ] || ! grep -q "Displays help" <<<"$out" || fail "$language: English in --help: $(grep "Displays" <<<"$out")"
  widest=$(LC_ALL=C.UTF-8 wc -L <<<"$out")
  [ "$widest" -le 79 ] || fail "$language: --help is $widest columns wide"
done
echo "PASS: $case_name"

case_name="wrong arguments"
expect_refused() {  # EXPECTED-MESSAGE ARGS...: exit 1, the message on stderr, no window
  local expected=$1 status=0
  shift
  (cd "$work/start" && exec "$zahlomat" "$@") >"$work/out.log" 2>"$work/err.log" || status=$?
  [ "$status" -eq 1 ] || fail "$* ended with $status, expected 1"
  grep -qF "$expected" "$work/err.log" || fail "$*: stderr was: $(cat "$work/err.log")"
  [ ! -s "$work/out.log" ] || fail "$*: printed on stdout: $(cat "$work/out.log")"
}
# The reason is the system's own text, in the system's language.
expect_refused "Der Ordner \"$work/nowhere\" lässt sich nicht öffnen: " "$work/nowhere"
grep -qE "öffnen: (No such file or directory|Datei oder Verzeichnis nicht gefunden)$" "$work/err.log" \
  || fail "no reason given: $(cat "$work/err.log")"
expect_refused "nur ein ORDNER" "$work/start" "$work/start"
expect_refused "ist kein Ordner" "$work/start/quox.bmp"
start_xvfb
expect_refused "Unbekannte Option 'x'" -x
expect_refused "Unbekannte Option 'lost'" --lost
expect_refused "unbekannte Sprache \"xx-YY\" (bekannt sind $listed)" --language xx-YY
expect_refused "Unknown option 'lost'" --language en --lost
expect_refused "Nach '--language' fehlt der Wert" --language
xdotool search --name '^Zahlomat$' >/dev/null 2>&1 && fail "a window was shown"
echo "PASS: $case_name"

case_name="a folder given as argument"
start_app "$work/start" "$work/own photos"
answer_a_task_wrong
end_by_keys
grep -q "ferien.jpg nicht gefunden!" "$work/app.log" || fail "the game did not read the folder given"
echo "PASS: $case_name"

case_name="Qt's own options keep working"
start_app "$work/start" -platform xcb -style fusion
end_by_keys_from_new_task() { keys Tab Return; expect_exit; }
end_by_keys_from_new_task
grep -q "nicht gefunden" "$work/app.log" && fail "the start folder was not read: $(cat "$work/app.log")"
echo "PASS: $case_name"

# open_dialog: starts the program with --choose-folder and gives its folder dialog the keys.
open_dialog() {
  (cd "$work/start" && exec "$zahlomat" --choose-folder) >"$work/app.log" 2>&1 &
  app=$!
  wait_window "Ordner mit Fotos"
  xdotool windowfocus --sync "$found_window"
  sleep 0.3
}

case_name="a folder chosen in the dialog"
open_dialog
keys ctrl+a
xdotool type --delay 20 "$work/own photos"
keys Return
wait_window '^Zahlomat$'
eval "$(xdotool getwindowgeometry --shell "$found_window")"
wait_pixel 3 3 "0 0 128" "the navy window"
answer_a_task_wrong
end_by_keys
grep -q "ferien.jpg nicht gefunden!" "$work/app.log" || fail "the game did not read the folder chosen"
echo "PASS: $case_name"

case_name="the dialog cancelled"
open_dialog
keys Escape
expect_exit
xdotool search --name '^Zahlomat$' >/dev/null 2>&1 && fail "the game started after Cancel"
echo "PASS: $case_name"
