#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The real program under an address-space limit (ulimit -v) from 200 MB to
# 400 MB in 8 MB steps, wherever a bare Qt window runs: at every step the
# window appears and a task is judged, with no hang and no crash. With a
# 24-megapixel progressive photo, at every 40 MB, the game plays as well,
# the photo shown where it fits and a message naming it where it does not.
#   e2e_address_space.sh ZAHLOMAT XGRAB DEMO_FOLDER BENCH_JPEG
set -euo pipefail
real=$(realpath "$1") xgrab=$(realpath "$2") demo=$(realpath "$3") bench_jpeg=$(realpath "$4")
source "$(dirname "$0")/xsession.sh"
start_xvfb

# The program started under the limit that ZAHLOMAT_LIMIT_KB gives.
zahlomat="$work/limited"
cat >"$zahlomat" <<SCRIPT
#!/bin/sh
ulimit -v "\$ZAHLOMAT_LIMIT_KB" || exit 99
exec "$real" "\$@"
SCRIPT
chmod +x "$zahlomat"

mkdir "$work/small" "$work/large" "$work/photos"
cp "$demo/Weinberg.jpg" "$demo/Weinberg.txt" "$demo/quox.bmp" "$demo/quoxx.bmp" "$work/small/"
QT_QPA_PLATFORM=offscreen "$bench_jpeg" --write "$work/photos"
cp "$work/photos/progressive.jpg" "$demo/quox.bmp" "$demo/quoxx.bmp" "$work/large/"

play_under() {  # FOLDER MB
  case_name="$2 MB, $(basename "$1") photo"
  start_app "$1" "ZAHLOMAT_LIMIT_KB=$(($2 * 1024))"
  answer_a_task_wrong
  end_by_keys
}

for mb in $(seq 200 8 400); do
  play_under "$work/small" "$mb"
  grep -q "nicht gefunden\|Weinberg.jpg:" "$work/app.log" && fail "the photo did not load: $(cat "$work/app.log")"
  echo "PASS: $case_name"
done
for mb in $(seq 200 40 400); do
  play_under "$work/large" "$mb"
  shown=yes
  grep -q "progressive.jpg:" "$work/app.log" && shown="no ($(grep "progressive.jpg:" "$work/app.log" | head -1))"
  echo "PASS: $case_name, shown: $shown"
done
