#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The Windows program under Wine in a real X window, driven by keys alone,
# its answers seen on screenshots: the first frame's controls and colours
# (clBtnFace and clWindow as the system has them), a wrong answer, a task
# answered right by trying every sum in turn, which uncovers a tile, and a
# time-out at tempo 10; and none of them writes to drive C.
#   e2e_windows_game.sh ZAHLOMAT.EXE XGRAB DEMO_FOLDER
set -euo pipefail
exe=$(realpath "$1") xgrab=$(realpath "$2") demo=$(realpath "$3")
source "$(dirname "$0")/wine_xsession.sh"
wine_xsession_start

demo_photos
drive_c_before=$(drive_c_listing)
start_windows_app() { start_wine_app "$work/fotos" "$exe" "$@"; }
system_colour() { wine_reg 'HKCU\Control Panel\Colors' "$1"; }
button_face=$(system_colour ButtonFace) window_colour=$(system_colour Window)
[ -n "$button_face" ] && [ -n "$window_colour" ] || fail "no system colours in the registry"
green="0 128 0"

# panel_at X Y W H "R G B" WHAT: the panel fills its rectangle (a line 2 px
# inside each edge, within its one-pixel bevel, is mostly its colour) and
# no further (none of it on the line 1 px outside).
panel_at() {
  local x=$1 y=$2 w=$3 h=$4 rgb=$5 what=$6
  wait_count $x $((y + 2)) $w 1 "$rgb" $((w * 8 / 10)) "$what: its top"
  wait_count $x $((y + h - 3)) $w 1 "$rgb" $((w * 8 / 10)) "$what: its bottom"
  wait_count $((x + 2)) $y 1 $h "$rgb" $((h * 8 / 10)) "$what: its left"
  wait_count $((x + w - 3)) $y 1 $h "$rgb" $((h * 8 / 10)) "$what: its right"
  expect_none $x $((y - 1)) $w 1 "$rgb" "$what: above it"
  expect_none $x $((y + h)) $w 1 "$rgb" "$what: below it"
  expect_none $((x - 1)) $y 1 $h "$rgb" "$what: left of it"
  expect_none $((x + w)) $y 1 $h "$rgb" "$what: right of it"
}

case_name="the first frame, a wrong answer, the end by keys"
start_windows_app
wait_pixel "${settings_pixel[@]}" "255 128 0" "the orange settings panel"
wait_count "${tile0[@]}" "$blue" 10000 "tile 0 covers the photo in blue"
panel_at 231 236 497 225 "255 128 0" "the settings panel"
panel_at 295 148 369 73 "$green" "the title block"
wait_pixel 682 175 "$button_face" "the attempt count on the system's button face"
wait_pixel 257 302 "$window_colour" "the number range memo on the system's window colour"
wait_count 489 247 120 24 "$yellow" 40 "the kinds' title in yellow"
answer_a_task_wrong
wait_pixel "${settings_pixel[@]}" "0 0 128" "the settings panel is gone"
wait_pixel "${title_pixel[@]}" "$maroon" "the title block in maroon"
wait_count "${attempts[@]}" "$maroon" 20 "one attempt counted"
end_by_keys
echo "PASS: $case_name"

# The tab order runs "neue Aufgabe", "Ende", the four kinds, the number range,
# the tempo. Space on a kind toggles it and puts the focus back on "neue Aufgabe".
tabs() { for _ in $(seq "$1"); do keys "${2:-Tab}"; done; }
addition_up_to_ten() {
  tabs 3; keys space                        # subtraction off
  tabs 4; keys space                        # multiplication off
  tabs 5; keys space                        # division off: addition alone
  tabs 6; keys ctrl+a 1 0                   # number range: 10
  tabs 1
}

case_name="a right answer by keys uncovers a tile"
start_windows_app
addition_up_to_ten
tabs 3 Down                                 # tempo: 2 down to 0, no time limit
tabs 7 shift+Tab                            # back to "neue Aufgabe"
keys Return
wait_pixel "${settings_pixel[@]}" "0 0 128" "the settings panel is gone"
# A tile is 242 x 74 pixels; one next to the work panel shows only in part.
covered=$(count 7 6 968 666 "$blue")
# A wrong verdict looks like the one before it, so each sum gets a second
# to turn the verdict green before the next is typed.
judged_right() {
  for _ in $(seq 10); do
    [ "$(count "${verdict[@]}" "$green")" -ge 100 ] && return 0
    sleep 0.1
  done
  return 1
}
right=""
for sum in $(seq 0 40); do
  keys ctrl+a $(sed 's/./& /g' <<<"$sum") Return
  if judged_right; then right=$sum; break; fi
  wait_count "${verdict[@]}" "$red" 100 "the wrong verdict for $sum in red"
done
[ -n "$right" ] || fail "no sum from 0 to 40 was right"
wait_pixel "${title_pixel[@]}" "$green" "the title block in green"
uncovered=$(count 7 6 968 666 "$blue")
[ $((covered - uncovered)) -ge 8000 ] || fail "no tile uncovered: $covered blue pixels before, $uncovered after"
keys Tab Return                             # from "neue Aufgabe" on to "Ende"
expect_exit
echo "PASS: $case_name ($right)"

case_name="a time-out at tempo 10"
start_windows_app
addition_up_to_ten
tabs 9 Up                                   # tempo: 2 up to 10
tabs 7 shift+Tab
keys Return
wait_pixel "${settings_pixel[@]}" "0 0 128" "the settings panel is gone"
wait_count "${stars[@]}" "$red" 20 "red stars grow in the star row"
wait_count "${verdict[@]}" "$maroon" 100 "the time-out verdict in maroon"
expect_none "${verdict[@]}" "$red" "no wrong verdict: nothing was typed"
end_by_keys
echo "PASS: $case_name"

case_name="the games wrote nothing to drive C"
changes=$(drive_c_changes "$drive_c_before")
[ -z "$changes" ] || fail "drive C changed: $(head -20 <<<"$changes")"
echo "PASS: $case_name"
