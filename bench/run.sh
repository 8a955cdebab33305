#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# Prints the benchmark figures, each measured side by side in one run and
# printed with its goal.
#   bench/run.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/tests/xsession.sh"
start_xvfb
# The pointer off the window: no control under it changes its shade when
# the window is activated.
xdotool mousemove 1270 1010

echo "== machine: $(nproc) cores, $(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo)"

echo "== photo loader against a full decode (6000 x 4000, offscreen)"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_jpeg"

echo "== start-up and peak memory of the real program (Xvfb)"
mkdir "$work/small" "$work/big" "$work/progressive" "$work/photos"
cp "$build/demo/Weinberg.jpg" "$work/small/"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_jpeg" --write "$work/photos"
cp "$work/photos/baseline.jpg" "$work/big/"
cp "$work/photos/progressive.jpg" "$work/progressive/"
QT_QPA_PLATFORM=xcb "$build/bench/bench_start" "$build/zahlomat" "$build/bench/bare_window" \
  "$work/small" "$work/big" "$work/progressive"

echo "== the first keys right after the first frame against a second later (Xvfb)"
QT_QPA_PLATFORM=xcb "$build/bench/bench_keys" "$build/zahlomat" "$work/small"

echo "== memory of 10 instances running side by side, 4 s after their start (Xvfb)"
# mean_pss PROGRAM: the mean proportional set size in KB of 10 instances of
# PROGRAM started together in the folder with the 960 x 600 photo.
mean_pss() {
  local pids=() total=0 pid
  for _ in $(seq 10); do
    (cd "$work/small" && exec "$1") >/dev/null 2>&1 &
    pids+=($!)
  done
  sleep 4
  for pid in "${pids[@]}"; do
    total=$((total + $(awk '/^Pss:/ { print $2 }' "/proc/$pid/smaps_rollup")))
  done
  kill "${pids[@]}" 2>/dev/null || true
  wait "${pids[@]}" 2>/dev/null || true
  echo $((total / 10))
}
bare_pss=$(QT_QPA_PLATFORM=xcb mean_pss "$build/bench/bare_window")
game_pss=$(QT_QPA_PLATFORM=xcb mean_pss "$build/zahlomat")
photo_kb=$((960 * 600 * 4 / 1024))  # the decoded photo, held for the first uncovered tile
printf '  bare Qt window   %6d KB each\n' "$bare_pss"
printf '  game             %6d KB each   ratio %.2f (goal <= bare + photo %d KB + 1536 KB = %d KB)\n' \
  "$game_pss" "$(awk -v g="$game_pss" -v b="$bare_pss" 'BEGIN { print g / b }')" "$photo_kb" \
  $((bare_pss + photo_kb + 1536))

echo "== the first right answer with the photo decoded, in real windows (Xvfb)"
mkdir "$work/small-logos" "$work/progressive-logos"
for folder in small progressive; do
  cp "$work/$folder"/*.jpg "$build/demo/quox.bmp" "$build/demo/quoxx.bmp" "$work/$folder-logos/"
done
QT_QPA_PLATFORM=xcb "$build/bench/bench_uncover" "$work/small-logos" "$work/progressive-logos"

echo "== the clock under the real event loop in real windows (Xvfb, about 3 minutes)"
mkdir "$work/empty"
(cd "$work/empty" && QT_QPA_PLATFORM=xcb "$build/bench/bench_clock" 2>/dev/null)

echo "== start-up at 150 % against 100 % (Xvfb 1920 x 1080)"
stop_all
start_xvfb 1920x1080x24
xdotool mousemove 1910 1070
QT_QPA_PLATFORM=xcb "$build/bench/bench_start" --scales "$build/zahlomat" "$work/small"
