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
expect_scaled_layout
echo "PASS: $case_name"

case_name="playing at scale 2"
answer_a_task_wrong
wait_pixel "${title_pixel[@]}" "$maroon" "the title block in maroon"
end_by_keys
echo "PASS: $case_name"
