#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The Windows program's command line under Wine: help, version and the
# errors in the redirected output with the exit codes of Linux, no window
# and no box; a folder given; the language that Windows' display language
# chooses; and once without any output to write to, the box that then says
# it, closed by a click and a key.
#   e2e_windows_command_line.sh ZAHLOMAT.EXE XGRAB DEMO_FOLDER VERSION
set -euo pipefail
exe=$(realpath "$1") xgrab=$(realpath "$2") demo=$(realpath "$3") version=$4
source "$(dirname "$0")/wine_xsession.sh"
wine_xsession_start
mkdir -p "$work/start" "$work/own photos/ferien.jpg"
cp "$demo"/* "$work/start/"

# run ARGS...: the program in the start folder, its output in files, $status its exit code.
run() {
  status=0
  (cd "$work/start" && exec timeout 60 wine "$exe" "$@") >"$work/out.log" 2>"$work/err.log" || status=$?
  [ "$status" -ne 124 ] || fail "$* did not end: a box waits"
  # Wine's own complaints about a missing 32-bit part are not the program's.
  sed -i '/wine32\|multiarch\|dpkg --add-architecture\|apt-get install wine32/d' "$work/err.log"
}

case_name="help and version in the redirected output"
run --help
[ "$status" -eq 0 ] || fail "--help: exit $status"
grep -q "^Aufruf: .*zahlomat.* \[Optionen\] \[ORDNER\]" "$work/out.log" || fail "--help: $(cat "$work/out.log")"
grep -q -- "--choose-folder" "$work/out.log" || fail "--help names no --choose-folder"
run -v
[ "$status" -eq 0 ] || fail "-v: exit $status"
[ "$(tr -d '\r' <"$work/out.log")" = "zahlomat $version" ] || fail "-v printed: $(cat "$work/out.log")"
echo "PASS: $case_name"

case_name="wrong arguments"
expect_refused() {  # EXPECTED-MESSAGE ARGS...: exit 1, the message on stderr, nothing on stdout
  local expected=$1
  shift
  run "$@"
  [ "$status" -eq 1 ] || fail "$* ended with $status, expected 1"
  grep -qF "$expected" "$work/err.log" || fail "$*: stderr was: $(cat "$work/err.log")"
  [ ! -s "$work/out.log" ] || fail "$*: printed on stdout: $(cat "$work/out.log")"
}
expect_refused "No such file or directory" 'C:\nowhere'
expect_refused "nur ein ORDNER" "$(windows_path "$work/start")" "$(windows_path "$work/start")"
expect_refused "ist kein Ordner" "$(windows_path "$work/start/quox.bmp")"
expect_refused "Unbekannte Option 'x'" -x
expect_refused 'unbekannte Sprache "xx"' --language xx
xdotool search --name '^Zahlomat$' >/dev/null 2>&1 && fail "a window was shown"
echo "PASS: $case_name"

case_name="a folder given as argument"
start_wine_app "$work/start" "$exe" "$(windows_path "$work/own photos")"
answer_a_task_wrong
end_by_keys
grep -q "ferien.jpg nicht gefunden!" "$work/app.log" || fail "the game did not read the folder given"
echo "PASS: $case_name"

case_name="the display language chooses the language"
# LOCALE  ARGS  --help's first line  the game's message for a missing photo
while IFS='|' read -r locale args usage missing; do
  wine_locale "$locale"
  # shellcheck disable=SC2086
  run $args --help
  [ "$status" -eq 0 ] || fail "$locale $args --help: exit $status"
  [[ "$(head -n 1 "$work/out.log" | tr -d '\r')" == $usage ]] || fail "$locale $args --help: $(head -n 1 "$work/out.log")"
  # shellcheck disable=SC2086
  start_wine_app "$work/start" "$exe" $args "$(windows_path "$work/own photos")"
  answer_a_task_wrong
  end_by_keys
  grep -qF "$missing" "$work/app.log" || fail "$locale $args: the game said: $(cat "$work/app.log")"
done <<'TABLE'
en_US.UTF-8||Usage: *zahlomat* [[]options[]] [[]FOLDER[]]|ferien.jpg not found!
fr_FR.UTF-8||Utilisation : *zahlomat* [[]options[]] [[]DOSSIER[]]|ferien.jpg introuvable
en_US.UTF-8|--language pl|* *zahlomat* [[]opcje[]] [[]FOLDER[]]|Nie znaleziono ferien.jpg!
en_US.UTF-8|--language de-CH|Aufruf: *zahlomat* [[]Optionen[]] [[]ORDNER[]]|ferien.jpg nicht gefunden!
TABLE
wine_locale de_DE.UTF-8
echo "PASS: $case_name"

case_name="without any output, the answer shows in a box"
# Started as Explorer starts it, through the shell, it has no standard handles.
(cd "$work/start" && exec wine start /wait /unix "$exe" 'C:\nowhere') >"$work/app.log" 2>&1 &
app=$!
wait_window '^zahlomat$'
box=$found_window
eval "$(xdotool getwindowgeometry --shell "$box")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + 5)) click 1
keys Return
expect_exit 1
echo "PASS: $case_name"
