#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The real program with an accessibility bus, as a screen reader meets it:
# a session bus and an AT-SPI bus of its own, accessibility switched on, and
# a listener that plays by the announced task (screen_reader.py).
#   e2e_screen_reader.sh ZAHLOMAT XGRAB DEMO_FOLDER
set -euo pipefail
source "$(dirname "$0")/own_bus.sh"
zahlomat=$(realpath "$1") xgrab=$(realpath "$2") demo=$(realpath "$3")
source "$(dirname "$0")/xsession.sh"
start_xvfb
case_name="screen reader"
enable_accessibility
demo_photos
start_app "$work/fotos"
wait_pixel "${settings_pixel[@]}" "255 128 0" "the orange settings panel"
/usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$xgrab" "$X" "$Y" || fail "see above"
end_by_keys
echo "PASS: $case_name"
