#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The Windows program under Wine on screens above 100 %: at 200 % the whole
# layout doubles as on Linux at scale 2, text is drawn at the screen's
# resolution, the tiles meet the picture panel without a gap, and the game
# plays; at 150 % on 1920 x 1080 the window keeps its layout, scaled by 1.5,
# and its place, and fits the screen.
#   e2e_windows_hidpi.sh ZAHLOMAT.EXE XGRAB DEMO_FOLDER
set -euo pipefail
exe=$(realpath "$1") xgrab=$(realpath "$2") demo=$(realpath "$3")
source "$(dirname "$0")/wine_xsession.sh"

# at_dpi DPI SCREEN: a new prefix and X server whose Windows runs at that dpi.
at_dpi() {
  stop_all
  wine_prefix_remove
  wine_xsession_start "$2"
  timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  timeout 60 wineserver -k || true
}

case_name="layout at 200 %"
scale=2
at_dpi 192 2200x1500x24
start_wine_app "$demo" "$exe"
[ "$WIDTH" -eq $((979 * 2)) ] && [ "$HEIGHT" -eq $((675 * 2)) ] || fail "window is ${WIDTH}x$HEIGHT, expected 1958x1350"
expect_scaled_layout
answer_a_task_wrong
wait_pixel "${title_pixel[@]}" "$maroon" "the title block in maroon"
end_by_keys
echo "PASS: $case_name"

case_name="1920 x 1080 at 150 %"
scale=1
at_dpi 144 1920x1080x24
start_app "$demo" "$exe"  # at scale 1 for the helpers: its coordinates are given at 1.5
# 979 x 675 layout pixels at 1.5, rounded either way.
[ $((WIDTH - 1468)) -ge 0 ] && [ $((WIDTH - 1468)) -le 1 ] && [ $((HEIGHT - 1012)) -ge 0 ] && [ $((HEIGHT - 1012)) -le 1 ] ||
  fail "window is ${WIDTH}x$HEIGHT, expected 1468x1012 or one more"
[ $((X + WIDTH)) -le 1920 ] && [ $((Y + HEIGHT)) -le 1080 ] || fail "the window at $X,$Y leaves the screen"
xdotool mousemove $((X + 4)) $((Y + 4)) click 1
at150() { local r=(); for v in "$@"; do r+=($((v * 3 / 2))); done; echo "${r[@]}"; }
wait_count $(at150 "${settings_pixel[@]}" 2 2) "255 128 0" 9 "the orange settings panel"
keys Return
wait_count $(at150 "${task[@]}") "$yellow" 450 "the task in yellow"
xdotool type --delay 40 0
keys Return
wait_count $(at150 "${verdict[@]}") "$red" 225 "the wrong verdict in red"
end_by_keys
echo "PASS: $case_name"
