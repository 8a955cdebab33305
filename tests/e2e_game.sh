#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The real program in a real X window, driven by keys alone, its answers seen
# on screenshots. The program seeds its generator from the clock, so only
# answers known without reading the task are given: "0" is wrong for every task.
#   e2e_game.sh ZAHLOMAT XGRAB DEMO_FOLDER
set -euo pipefail
zahlomat=$(realpath "$1") xgrab=$(realpath "$2") demo=$(realpath "$3")
source "$(dirname "$0")/xsession.sh"
start_xvfb

demo_photos

case_name="start, a wrong answer, the end by keys"
start_app "$work/fotos"
wait_pixel "${settings_pixel[@]}" "255 128 0" "the orange settings panel"
wait_count "${tile0[@]}" "$blue" 10000 "tile 0 covers the photo in blue"
# The window icon follows the first frame, drawn in the sizes a panel asks for.
icons() { xprop -id "$found_window" _NET_WM_ICON 2>/dev/null | grep -o "Icon ([0-9]* x [0-9]*)" | tr '\n' ' '; }
for _ in $(seq 50); do [[ $(icons) == *"Icon (48 x 48)"* ]] && break; sleep 0.1; done
[[ $(icons) == *"Icon (16 x 16)"*"Icon (48 x 48)"* ]] || fail "window icon: '$(icons)'"
answer_a_task_wrong                         # "neue Aufgabe" has the focus
wait_pixel "${settings_pixel[@]}" "0 0 128" "the settings panel is gone"
wait_pixel "${title_pixel[@]}" "$maroon" "the title block in maroon"
wait_count "${attempts[@]}" "$maroon" 20 "one attempt counted"
end_by_keys
echo "PASS: $case_name"

case_name="settings by keys, a time-out at tempo 10"
start_app "$work/fotos"
# The tab order runs "neue Aufgabe", "Ende", the four kinds, the number range,
# the tempo. Space on a kind toggles it and puts the focus back on "neue Aufgabe".
# One Up more than needed: the spinner stops at its top, 10.
tabs() { for _ in $(seq "$1"); do keys "${2:-Tab}"; done; }
tabs 3; keys space                          # subtraction off
tabs 4; keys space                          # multiplication off
tabs 5; keys space                          # division off: addition alone
tabs 6; keys ctrl+a 1 0                     # number range: 10
tabs 1; tabs 9 Up                           # tempo: 2 stepped up to 10 by the spinner's arrow key
tabs 7 shift+Tab                            # back to "neue Aufgabe"
keys Return
wait_pixel "${settings_pixel[@]}" "0 0 128" "the settings panel is gone"
wait_count "${stars[@]}" "$red" 20 "red stars grow in the star row"
# At tempo 10 with numbers up to 10 a star comes every 60 ms: the row is full in 2.2 s.
wait_count "${verdict[@]}" "$maroon" 100 "the time-out verdict in maroon"
expect_none "${verdict[@]}" "$red" "no wrong verdict: nothing was typed"
wait_pixel "${title_pixel[@]}" "$maroon" "the title block in maroon"
end_by_keys
echo "PASS: $case_name"
