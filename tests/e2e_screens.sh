#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The real program on common screens under a window manager (openbox) with a
# panel along the bottom that reserves its height, scaled the way a desktop
# scales (Xft.dpi, or QT_SCREEN_SCALE_FACTORS): the factor and the mode are
# those of the rule, the whole frame lies inside the work area, and the
# bottom row of tiles, "Ende" and the answer field show in their colours.
#   e2e_screens.sh ZAHLOMAT XGRAB XDOCK DEMO_FOLDER
set -euo pipefail
zahlomat=$(realpath "$1") xgrab=$(realpath "$2") xdock=$(realpath "$3") demo=$(realpath "$4")
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/screens.sh"
new_session() { start_xvfb "$1"; }
set_dpi() { echo "Xft.dpi: $1" | xrdb -merge; }

screen_case "1920 x 1080 at 150 %" 1920x1080 144 48 1.4375 window
screen_case "1920 x 1080 at 150 % by QT_SCREEN_SCALE_FACTORS" 1920x1080 96 48 1.4375 window QT_SCREEN_SCALE_FACTORS=1.5
screen_case "1366 x 768 at 125 %" 1366x768 120 40 1 window
screen_case "1920 x 1080 at 100 %" 1920x1080 96 32 1 window

case_name="1280 x 720 at 100 %: full screen, F11 leaves and enters it"
desktop 1280x720 96 32
scale=1
start_app "$demo"
expect_whole 1 full
keys F11
expect_whole 1 normal
keys F11
expect_whole 1 full
expect_in_colours
echo "PASS: $case_name"
