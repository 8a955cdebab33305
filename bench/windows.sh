#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The Windows build's figures: the sizes of the installer, the zip and the
# installed folder (goal: installer at most 15 MB), and the start-up under
# Wine on Xvfb against a bare Qt window cross-built the same way, side by
# side in one run. The start-up has no goal: it measures Wine as much as
# the game.
#   bench/windows.sh WINDOWS_BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
top=$(cd "$(dirname "$0")/.." && pwd)
xgrab=$(realpath "$(sed -n 's/^ZAHLOMAT_HOST_BUILD:PATH=//p' "$build/CMakeCache.txt")/tests/xgrab")
source "$top/tests/windows/wine_xsession.sh"
export ZAHLOMAT_WINE_TEMPLATE="$work/template"
"$top/tests/windows/wine_prefix.sh" "$ZAHLOMAT_WINE_TEMPLATE"
wine_xsession_start

mb() { du -k --apparent-size -s "$1" | awk '{ printf "%.1f", $1 / 1024 }'; }
installer=$(ls "$build"/Zahlomat-*-win64.exe)
echo "== sizes"
timeout 120 wine "$installer" /S
installed="$WINEPREFIX/drive_c/Program Files/Zahlomat"
printf '%-28s %8s MB  (goal: at most 15 MB)\n' "installer" "$(mb "$installer")"
printf '%-28s %8s MB\n' "portable zip" "$(mb "$(ls "$build"/Zahlomat-*-win64.zip)")"
printf '%-28s %8s MB\n' "installed folder" "$(mb "$installed")"

# The yardstick beside the game, so that it loads the same DLLs.
cp "$build/bench/bare_window.exe" "$installed/"
# start_ms TITLE PIXEL_X PIXEL_Y RGB EXE: milliseconds from the launch until
# the window of that title shows the colour at that place.
start_ms() {
  local title=$1 px=$2 py=$3 rgb=$4 exe=$5 begin end
  begin=$(date +%s%N)
  (cd "$installed" && exec wine "$exe") >/dev/null 2>&1 &
  app=$!
  found_window=""
  until found_window=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1) && [ -n "$found_window" ]; do
    sleep 0.005
  done
  eval "$(xdotool getwindowgeometry --shell "$found_window")"
  until [ "$("$xgrab" $((X + px)) $((Y + py)))" = "$rgb" ]; do :; done
  end=$(date +%s%N)
  kill "$app" 2>/dev/null; wait "$app" 2>/dev/null || true
  timeout 30 wineserver -w 2>/dev/null || true
  echo $(((end - begin) / 1000000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "== start-up under Wine to the first frame (Xvfb; 9 interleaved rounds, the first of each dropped)"
start_ms '^Zahlomat$' 240 440 "255 128 0" zahlomat.exe >/dev/null
start_ms '^Bare$' 3 3 "0 0 128" bare_window.exe >/dev/null
game=() bare=()
for _ in $(seq 9); do
  game+=("$(start_ms '^Zahlomat$' 240 440 "255 128 0" zahlomat.exe)")
  bare+=("$(start_ms '^Bare$' 3 3 "0 0 128" bare_window.exe)")
done
g=$(printf '%s\n' "${game[@]}" | median) b=$(printf '%s\n' "${bare[@]}" | median)
printf '%-28s %6d ms  (median; %s)\n' "game, orange panel shown" "$g" "${game[*]}"
printf '%-28s %6d ms  (median; %s)\n' "bare Qt window shown" "$b" "${bare[*]}"
printf '%-28s %6s   (no goal)\n' "game / bare window" "$(awk -v g="$g" -v b="$b" 'BEGIN { printf "%.2f", g / b }')"
