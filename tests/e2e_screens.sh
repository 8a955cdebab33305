#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The real program on common screens under a window manager (openbox) with a
# panel along the bottom that reserves its height, scaled the way a desktop
# scales (Xft.dpi, or QT_SCREEN_SCALE_FACTORS): the factor and the mode are
# those of the rule, the whole frame lies inside the work area, and the
# bottom row of tiles, "Ende" and the answer field show in their colours.
# Screens smaller than the layout get it full screen below 1.0 with every
# caption whole, F11 leaves full screen into a window inside the work area,
# and beside a second monitor the window keeps to the primary's free area
# and takes the other monitor's factor when it is moved there.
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

case_name="1280 x 720 at 100 %: full screen, F11 out into a window at 0.9375 and back"
desktop 1280x720 96 32
scale=1
start_app "$demo"
expect_whole 1 full
keys F11
expect_whole 0.9375 window
expect_scaled_layout
keys F11
expect_whole 1 full
expect_in_colours
echo "PASS: $case_name"

case_name="1366 x 768 at 150 % with a 72 px panel: full screen at 1.125, F11 out at 0.9375"
desktop 1366x768 144 72
scale=1.125
start_app "$demo"
expect_whole 1.125 full
expect_scaled_layout
keys F11
expect_whole 0.9375 window
expect_scaled_layout
window_captions_inside "1366 x 768 out of full screen"
keys F11
expect_whole 1.125 full
expect_in_colours
echo "PASS: $case_name"

case_name="800 x 600: full screen at 0.8125, every caption whole"
desktop 800x600 96 32
scale=0.8125
start_app "$demo"
expect_whole 0.8125 full
expect_scaled_layout
settings_captions_inside "800 x 600"
window_captions_inside "800 x 600"
expect_in_colours
echo "PASS: $case_name"

# monitor_case NAME PRIMARY DPI PANEL FACTOR: beside a second monitor, the
# window at the rule's factor inside the primary's free area, whole and playing.
monitor_case() {
  case_name=$1
  monitors "$2" "$3" "$4"
  scale=$5
  start_app "$demo"
  expect_whole "$5" window
  expect_scaled_layout
}

monitor_case "a laptop beside a monitor at 150 %, the panel on the monitor" monitor 144 72 1.4375
# Moved onto the laptop, which no panel takes room from, it takes the factor
# of a framed window there (1.0625 fits 768 with openbox's frame of 26 and 5),
# wherever it was put.
xdotool windowmove "$found_window" 100 20
expect_whole 1.0625 normal
expect_in_colours
echo "PASS: $case_name"

monitor_case "a laptop beside a monitor at 125 %, the panel on the laptop" laptop 120 60 1
expect_in_colours
echo "PASS: $case_name"

# A window manager that publishes each monitor's free area itself, as
# GNOME's does: the program takes the primary's from it.
case_name="a laptop beside a monitor at 150 %, the free areas the window manager publishes"
monitors monitor 144 0
xprop -root -f _GTK_WORKAREAS_D0 32c -set _GTK_WORKAREAS_D0 0,0,1366,768,1366,0,1920,1008
free_area=(1366 0 1920 1008)
scale=1.4375
start_app "$demo"
expect_whole 1.4375 window
expect_in_colours
echo "PASS: $case_name"
