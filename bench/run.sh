#!/usr/bin/env bash
# Prints the benchmark figures, each measured side by side in one run.
#   bench/run.sh BUILD_DIR
set -euo pipefail
build=$(realpath "${1:-build}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

echo "== photo loader (6000 x 4000, libjpeg-turbo)"
"$build/bench/bench_jpeg"

peak_kb() { /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ {print $2}'; }
"$build/bench/bench_jpeg" --write "$work"
idle=$(peak_kb "$build/bench/bench_jpeg" --idle)
image_kb=$((960 * 660 * 4 / 1024))
for kind in baseline progressive; do
  load=$(peak_kb "$build/bench/bench_jpeg" --load "$work/$kind.jpg")
  above=$((load - idle - image_kb))
  printf '%-12s peak memory %6d KB above the bare process, %6d KB above the 960 x 660 image%s\n' \
    "$kind" $((load - idle)) "$above" "$([ "$kind" = baseline ] && echo ' (goal <= 8192 KB)')"
done

echo "== clock under the real event loop (about 35 s)"
"$build/bench/bench_clock"
