# SPDX-License-Identifier: LicenseRef-Zahlomat
# Helpers for the tests that drive the real program in a real X server.
# Sourced; the caller sets $zahlomat and $xgrab. Sourcing makes $work, a
# temporary folder that goes at exit together with whatever was started.
# Coordinates are the window's own, in layout pixels; $scale (a whole number
# or a number of sixteenths such as 1.4375) multiplies them into screen
# pixels when the program runs scaled.
scale=${scale:-1}
case_name=${case_name:-}
work=$(mktemp -d)
trap 'stop_all; rm -rf "$work" ${ZAHLOMAT_BUS_RUNTIME:+"$ZAHLOMAT_BUS_RUNTIME"}' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/layout.sh"
# Without a session bus of its own (own_bus.sh), a test gives the program an
# address where no bus answers: it neither reaches a developer's desktop
# session nor starts a bus itself, which libdbus does by forking the running,
# many-threaded program.
if [ -z "${ZAHLOMAT_OWN_BUS:-}" ]; then
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
fi

# start_xvfb [WIDTHxHEIGHTxDEPTH]: a fresh X server at 96 dpi. Xvfb picks a
# free display itself, so tests running side by side never share one.
# -noreset: a server that resets when its last client leaves refuses the next
# one for a moment, and the tests start many short-lived clients.
start_xvfb() {
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  # A server started before in this test left its number here; it must not
  # be read before the new server writes its own.
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024x24}" -dpi 96 -nolisten tcp -noreset \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; return 1; }
  export DISPLAY=":$(head -n 1 "$work/display")"
  for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "Xvfb did not answer"; cat "$work/xvfb.log"; return 1
}

# enable_accessibility: switches AT-SPI on for the session bus (see
# own_bus.sh); setting the status starts the AT-SPI bus through D-Bus activation.
enable_accessibility() {
  for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
      org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
      >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "the accessibility bus does not answer"
}

# Servers a test starts besides Xvfb and the program (a compositor, a sound
# server, a recorder): added here, they are stopped with the rest. Commands
# in stop_hooks run first (a Wine prefix's wineserver).
helpers=()
stop_hooks=()

stop_all() {
  if [ -n "${app:-}" ]; then kill "$app" 2>/dev/null || true; fi
  for hook in "${stop_hooks[@]}"; do $hook || true; done
  for helper in "${helpers[@]}"; do kill "$helper" 2>/dev/null || true; done
  if [ -n "${xvfb:-}" ]; then
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
  fi
  return 0
}

# stop_app: ends the program the test started ($app) by its id, and forgets it.
stop_app() {
  kill "$app"
  wait "$app" 2>/dev/null || true
  app=""
}

fail() {
  echo "FAIL ($case_name): $*"
  "$xgrab" "$work/failed.png" 2>/dev/null && echo "screenshot: $work/failed.png (kept)"
  # The program's last words, without the Wayland protocol trace.
  [ -f "$work/app.log" ] && grep -av '^\[ *[0-9.]*\]' "$work/app.log" | tail -30 | sed 's/^/  app: /'
  trap - EXIT
  stop_all
  exit 1
}

# wait_window TITLE: waits up to 15 s for a visible window of that title
# while the program runs; sets $found_window to its id.
wait_window() {
  found_window=""
  for _ in $(seq 150); do
    found_window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$found_window" ] && break
    kill -0 "$app" 2>/dev/null || fail "the program ended before its window '$1' showed"
    sleep 0.1
  done
  [ -n "$found_window" ] || fail "no window '$1'"
}

# demo_photos: $work/fotos, a folder of its own with the demo photos ($demo).
demo_photos() {
  mkdir "$work/fotos"
  cp "$demo"/* "$work/fotos/"
}

# start_app FOLDER [VAR=VALUE...] [ARG...]: starts the program in FOLDER with
# those variables and arguments and waits until its window is mapped and
# painted; sets X and Y to the window's position.
start_app() {
  local folder=$1 vars=() args=()
  shift
  for a in "$@"; do
    case $a in *=*) vars+=("$a") ;; *) args+=("$a") ;; esac
  done
  (cd "$folder" && exec env "${vars[@]}" "$zahlomat" "${args[@]}") >"$work/app.log" 2>&1 &
  app=$!
  wait_window '^Zahlomat$'
  window_geometry "$found_window"
  wait_pixel 3 3 "0 0 128" "the navy window"
}

# window_geometry WINDOW: sets X, Y, WIDTH and HEIGHT to the client area on
# the screen, where a window manager's frame is around it too.
window_geometry() {
  local info
  info=$(xwininfo -id "$1")
  X=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")
  Y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
  WIDTH=$(awk '$1 == "Width:" { print $2 }' <<<"$info")
  HEIGHT=$(awk '$1 == "Height:" { print $2 }' <<<"$info")
}

# at V: a layout coordinate in screen pixels at $scale, rounded as Qt rounds.
at() {
  local sixteenths
  sixteenths=$(awk -v s="$scale" 'BEGIN { printf "%d", s * 16 + 0.5 }')
  echo $((($1 * sixteenths + 8) / 16))
}

# area N: a number of layout pixels as screen pixels at $scale.
area() { awk -v s="$scale" -v n="$1" 'BEGIN { printf "%d", n * s * s }'; }

pixel() { "$xgrab" $((X + $(at "$1"))) $((Y + $(at "$2"))); }

# count X Y W H "R G B": pixels of exactly that colour in the rectangle, or
# within $near of it in each channel where the caller sets near.
count() {
  local rgb=($5) left top
  left=$(at "$1") top=$(at "$2")
  "$xgrab" $((X + left)) $((Y + top)) $(($(at $(($1 + $3))) - left)) $(($(at $(($2 + $4))) - top)) "${rgb[@]}" \
    "${near:-0}"
}

# wait_pixel X Y "R G B" WHAT: waits up to 10 s for the pixel to show the colour.
wait_pixel() {
  local got=""
  for _ in $(seq 100); do
    got=$(pixel "$1" "$2")
    [ "$got" = "$3" ] && return 0
    sleep 0.1
  done
  fail "pixel $1,$2 is $got, expected $3 ($4)"
}

# wait_count X Y W H "R G B" MIN WHAT: waits up to 10 s for at least MIN such pixels.
wait_count() {
  local got=0
  for _ in $(seq 100); do
    got=$(count "$1" "$2" "$3" "$4" "$5")
    [ "$got" -ge "$6" ] && return 0
    sleep 0.1
  done
  fail "$got pixels of $5 in $1,$2 $3x$4, expected at least $6 ($7)"
}

expect_none() {
  local got
  got=$(count "$1" "$2" "$3" "$4" "$5")
  [ "$got" -eq 0 ] || fail "$got pixels of $5 in $1,$2 $3x$4, expected none ($6)"
}

keys() { xdotool key --delay 40 "$@"; }

# expect_exit [CODE]: the program ends by itself within 5 s with that exit code (0).
expect_exit() {
  local status
  for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && fail "the program did not end"
  status=0
  wait "$app" || status=$?
  app=""
  [ "$status" -eq "${1:-0}" ] || fail "exit code $status, expected ${1:-0}"
}

# expect_scaled_layout: at $scale the whole layout is scaled: the settings
# panel where it belongs, the tiles covering the picture panel without a gap
# above and left of the work panel, and text drawn at the screen's
# resolution, with edges finer than a scaled pixel.
expect_scaled_layout() {
  wait_pixel "${settings_pixel[@]}" "255 128 0" "the orange settings panel"
  wait_count "${tile0[@]}" "$blue" $(area 10000) "tile 0 covers the photo in blue"
  local btnface blocks
  btnface=$(pixel 226 176)                      # the success counter's background, left of its digit
  [ "$btnface" != "$navy" ] && [ "$btnface" != "$blue" ] || fail "no button face at the counter ($btnface)"
  expect_none 8 7 966 130 "$btnface" "the top rows of tiles leave no gap"
  expect_none 8 7 198 664 "$btnface" "the left column of tiles leaves no gap"
  blocks=$("$xgrab" sharp $((X + $(at 295))) $((Y + $(at 148))) $(at 369) $(at 73))
  [ "$blocks" -gt 200 ] || fail "the title is not drawn at the screen's resolution ($blocks fine blocks)"
}

# Enter on "neue Aufgabe" starts a task, and "0", wrong for every task, is judged.
answer_a_task_wrong() {
  keys Return
  wait_count "${task[@]}" "$yellow" $(area 200) "the task in yellow"
  xdotool type --delay 40 0
  keys Return
  wait_count "${verdict[@]}" "$red" $(area 100) "the wrong verdict in red"
}

# From the answer field two Tabs on to "Ende" (past whichever of "neue Aufgabe"
# and "Check" is disabled), Enter, and a clean exit.
end_by_keys() {
  keys Tab Tab Return
  expect_exit
}

# captions_inside WHAT EDGES "NAME X Y W H COLOUR [MIN]"...: each caption
# drawn in its rectangle in that colour ("R,G,B"), with at least MIN (30)
# pixels of its ink (the edges of letters, within 96 of the colour in each
# channel, count), and none of its solid ink (within 32) in the rectangle's
# last column (EDGES right, where a left-aligned caption cut off by its
# control would end), its first (left, for a right-aligned one) or in both
# (both, for a centred one).
captions_inside() {
  local what=$1 edges=$2 r name x y w h colour least near mirror=false
  shift 2
  # In a work panel mirrored about its middle (x 207 to 759) each rectangle
  # is mirrored, and so is the edge a caption aligned to one side reaches.
  if mirrored; then
    mirror=true
    [ "$edges" = right ] && edges=left
  fi
  for r in "$@"; do
    read -r name x y w h colour least <<<"$r"
    colour=${colour//,/ }
    $mirror && x=$((966 - x - w))
    near=96
    wait_count "$x" "$y" "$w" "$h" "$colour" "${least:-30}" "$what: the caption of $name"
    near=32
    [ "$edges" = left ] ||
      expect_none $((x + w - 1)) "$y" 1 "$h" "$colour" "$what: the caption of $name reaches its right edge"
    [ "$edges" = right ] || expect_none "$x" "$y" 1 "$h" "$colour" "$what: the caption of $name reaches its left edge"
  done
  return 0
}

# mirrored: whether the window shows its work panel mirrored, as for a
# language written from right to left: a button, not the navy gap between
# "neue Aufgabe" and "Check", at x 350 of the first frame.
mirrored() { [ "$(pixel 350 490)" != "$navy" ]; }

# settings_captions_inside WHAT: on the first frame, the yellow captions of
# ZahlbereichsL, TempoL and the four kinds inside their rectangles.
settings_captions_inside() {
  captions_inside "$1" right "ZahlbereichsL 247 260 209 24 ${yellow// /,}" "TempoL 251 372 77 33 ${yellow// /,}" \
    "RechenartCB1 495 296 185 25 ${yellow// /,}" "RechenartCB2 495 328 185 25 ${yellow// /,}" \
    "RechenartCB3 495 360 185 25 ${yellow// /,}" "RechenartCB4 495 392 185 25 ${yellow// /,}"
}

# window_captions_inside WHAT: on the first frame, the centred captions of
# the buttons, the counters and the title inside their rectangles.
window_captions_inside() {
  local silver=192,192,192 b=${black// /,} y=${yellow// /,}
  captions_inside "$1" both "newB 235 472 105 41 $b" "HilfeBB 491 472 105 41 $b" "EndeB 619 472 105 41 $b" \
    "versionsL 223 148 57 17 $silver 10" "ErfolgeL 223 204 57 19 $silver 10" "MorvexL 679 148 57 15 $silver 10" \
    "VersucheL 679 204 57 19 $silver 10" "Titel1L 311 150 337 22 $y" "Titel2L 295 172 369 46 $y"
}
