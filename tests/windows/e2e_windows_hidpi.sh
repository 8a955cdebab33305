#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The Windows program under Wine on screens above 100 %: at 200 % the whole
# layout doubles as on Linux at scale 2, text is drawn at the screen's
# resolution, the tiles meet the picture panel without a gap, and the game
# plays. Under openbox with a taskbar that reserves the bottom of the
# screen, 48 pixels times the scale (Wine takes the work area from the window
# manager; its frame is 4 pixels a side and 23 on top at 96 dpi, 28 at 120,
# 5 and 33 at 144), the window is whole at the factor of the rule, inside
# the monitor's work area as Windows reports it (rcWork), and on a netbook's
# 1024 x 600 full screen at 0.875 with every caption whole.
#   e2e_windows_hidpi.sh ZAHLOMAT.EXE XGRAB XDOCK DEMO_FOLDER WORK_AREAS.EXE
set -euo pipefail
exe=$(realpath "$1") xgrab=$(realpath "$2") xdock=$(realpath "$3") demo=$(realpath "$4") work_areas=$(realpath "$5")
source "$(dirname "$0")/wine_xsession.sh"
source "$(dirname "$0")/../screens.sh"

# The desktops of the screens test, Windows scaled by its LogPixels.
new_session() {
  wine_prefix_remove
  wine_xsession_start "$1"
}
set_dpi() {
  timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  timeout 60 wineserver -k || true
}

# at_dpi DPI SCREEN: a new prefix and X server, without a window manager,
# whose Windows runs at that dpi.
at_dpi() {
  stop_all
  new_session "$2"
  set_dpi "$1"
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

screen_case "1920 x 1080 at 150 %" 1920x1080 144 72 1.4375 window "$exe"
screen_case "1366 x 768 at 125 %" 1366x768 120 60 1 window "$exe"
screen_case "1280 x 720 at 100 %" 1280x720 96 48 1 full "$exe"

case_name="the work area the program fits is the monitor's rcWork"
desktop 1366x768 120 60
scale=1
start_app "$demo" WINEQT_LOGGING_RULES=zahlomat.screen.debug=true WINEQT_FORCE_STDERR_LOGGING=1 "$exe"
reported=$(timeout 60 wine "$work_areas" | head -n 1 | tr -d '\r' | cut -d' ' -f5-)
used=$(sed -n 's/.*work area QRect(\([0-9-]*\),\([0-9-]*\) \([0-9]*\)x\([0-9]*\)).*/\1 \2 \3 \4/p' "$work/app.log" | head -n 1)
[ "$reported" = "0 0 1366 708" ] || fail "Windows reports the work area $reported, not the screen less its 60 px panel"
[ "$used" = "$reported" ] || fail "the program fitted the work area '$used', Windows reports $reported"
expect_whole 1 window
expect_in_colours
echo "PASS: $case_name"

case_name="1024 x 600: full screen at 0.875, every caption whole"
desktop 1024x600 96 48
scale=0.875
start_app "$demo" "$exe"
expect_whole 0.875 full
expect_scaled_layout
settings_captions_inside "1024 x 600"
window_captions_inside "1024 x 600"
expect_in_colours
echo "PASS: $case_name"
