#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The real program on a screen scaled by 2 (QT_SCALE_FACTOR=2): the whole
# fixed layout doubles, text is drawn at the screen's resolution rather than
# enlarged, the tiles still cover the picture panel without gaps, and the
# game plays as at scale 1.
#   e2e_hidpi.sh ZAHLOMAT XGRAB DEMO_FOLDER
set -euo pipefail
zahlomat=$(realpath "$1") xgrab=$(realpath "$2") demo=$(realpath "$3")
scale=2
source "$(dirname "$0")/xsession.sh"
start_xvfb 2200x1500x24

case_name="layout at scale 2"
start_app "$demo" QT_SCALE_FACTOR=2
[ "$WIDTH" -eq $((979 * 2)) ] && [ "$HEIGHT" -eq $((675 * 2)) ] || fail "window is ${WIDTH}x$HEIGHT, expected 1958x1350"
wait_pixel "${settings_pixel[@]}" "255 128 0" "the orange settings panel"
wait_count "${tile0[@]}" "$blue" $((10000 * 4)) "tile 0 covers the photo in blue"
# Above and left of the work panel only tiles show: no strip of the picture panel between them.
btnface=$(pixel 226 176)                        # the success counter's background, left of its digit
[ "$btnface" != "$navy" ] && [ "$btnface" != "$blue" ] || fail "no button face at the counter ($btnface)"
expect_none 8 7 966 130 "$btnface" "the top rows of tiles leave no gap"
expect_none 8 7 198 664 "$btnface" "the left column of tiles leaves no gap"
# Text drawn at scale 2 has edges finer than a doubled pixel.
blocks=$("$xgrab" sharp $((X + 295 * 2)) $((Y + 148 * 2)) $((369 * 2)) $((73 * 2)))
[ "$blocks" -gt 200 ] || fail "the title is not drawn at the screen's resolution ($blocks fine blocks)"
echo "PASS: $case_name"

case_name="playing at scale 2"
answer_a_task_wrong
wait_pixel "${title_pixel[@]}" "$maroon" "the title block in maroon"
end_by_keys
echo "PASS: $case_name"
