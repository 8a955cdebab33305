#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The real program started in folders whose files no camera writes, one case
# per folder so that the hostile file is the photo it picks. In every case the
# window must appear and play: a task, a wrong answer judged, the end by keys.
#   e2e_hostile.sh ZAHLOMAT XGRAB HOSTILE_FOLDER
set -euo pipefail
zahlomat=$(realpath "$1") xgrab=$(realpath "$2") hostile=$(realpath "$3")
source "$(dirname "$0")/xsession.sh"
start_xvfb

for case_name in $("$hostile" --list); do
  folder="$work/case-$case_name"
  "$hostile" "$case_name" "$folder"
  start_app "$folder"
  wait_pixel "${settings_pixel[@]}" "255 128 0" "the orange settings panel"
  answer_a_task_wrong
  end_by_keys
  if [ "$case_name" = non-utf8 ] && grep -aq "jpg" "$work/app.log"; then
    fail "the photo with a Latin-1 name did not load"
  fi
  echo "PASS: $case_name"
done
