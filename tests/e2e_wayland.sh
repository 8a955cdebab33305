#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The real program as a native Wayland client of a real compositor (a
# headless Weston): its window appears with the app id "zahlomat", one task
# is played over AT-SPI (the headless compositor has no seat for keys), and
# "Ende" ends it cleanly. The compositor reports no panels, so the output's
# size is the work area: on 1280 x 1024 the window keeps its size, on a
# 1024 x 600 netbook screen, where even the layout at 1.0 does not fit, it
# opens full screen.
#   e2e_wayland.sh ZAHLOMAT DEMO_FOLDER
set -euo pipefail
source "$(dirname "$0")/own_bus.sh"
zahlomat=$(realpath "$1") demo=$(realpath "$2") xgrab=/bin/false
source "$(dirname "$0")/xsession.sh"
unset DISPLAY
case_name="Wayland"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
# start_weston WIDTH HEIGHT: a headless compositor with one output of that size.
start_weston() {
  socket=zahlomat-wayland-$1x$2
  weston --backend=headless-backend.so --use-pixman --socket="$socket" --idle-time=0 --width="$1" --height="$2" \
    >"$work/weston.log" 2>&1 &
  weston=$!
  helpers+=($weston)
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.05; done
  [ -S "$XDG_RUNTIME_DIR/$socket" ] || { echo "FAIL: Weston did not start"; cat "$work/weston.log"; exit 1; }
}

# start_wayland_app: the program in the photo folder, its requests traced,
# until its toplevel has its app id and a buffer is attached (libwayland
# writes the object id after "@", from 1.23 on after "#").
start_wayland_app() {
  (cd "$work/fotos" && exec env QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client "$zahlomat") \
    >"$work/app.log" 2>&1 &
  app=$!
  for _ in $(seq 100); do
    grep -q 'xdg_toplevel[@#][0-9]*\.set_app_id("zahlomat")' "$work/app.log" && grep -q 'wl_surface[@#][0-9]*\.attach' "$work/app.log" && break
    kill -0 "$app" 2>/dev/null || fail "the program ended at start"
    sleep 0.1
  done
}

demo_photos
start_weston 1280 1024
enable_accessibility
start_wayland_app
grep -q 'xdg_toplevel[@#][0-9]*\.set_app_id("zahlomat")' "$work/app.log" || fail "no toplevel with the app id zahlomat"
grep -q 'xdg_toplevel[@#][0-9]*\.set_title("Zahlomat")' "$work/app.log" || fail "the toplevel is not titled Zahlomat"
grep -q 'wl_surface[@#][0-9]*\.attach' "$work/app.log" || fail "no buffer attached: the window never showed"
echo "PASS: a native Wayland window, app id zahlomat"
grep -q 'xdg_toplevel[@#][0-9]*\.set_fullscreen' "$work/app.log" && fail "full screen on 1280 x 1024"
/usr/bin/python3 "$(dirname "$0")/atspi_player.py" || fail "see above"
expect_exit
echo "PASS: $case_name"

case_name="Wayland, 1024 x 600"
kill "$weston"
wait "$weston" 2>/dev/null || true
start_weston 1024 600
start_wayland_app
grep -q 'xdg_toplevel[@#][0-9]*\.set_fullscreen' "$work/app.log" || fail "not full screen on 1024 x 600"
stop_app
echo "PASS: $case_name"
