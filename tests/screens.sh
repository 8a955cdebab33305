# SPDX-License-Identifier: LicenseRef-Zahlomat
# Sourced by the tests of the real program on common screens, after
# xsession.sh: a desktop with openbox and a bottom panel that reserves its
# height (xdock, in $xdock), and what a whole window looks like there.
bottom_row=(8 600 968 72)   # the last row of tiles
ende=(615 468 113 49)       # the "Ende" button
answer=(295 364 153 65)     # the answer field, once the first task shows it

# desktop SCREEN DPI PANEL: a new X server of that size, its scale set by the
# caller's set_dpi, openbox, and a panel PANEL pixels high along the bottom.
# The caller defines new_session SCREEN (the X server and what goes with it)
# and set_dpi DPI.
desktop() {
  stop_all
  helpers=()
  free_area=()
  new_session "$1x24"
  set_dpi "$2"
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  helpers+=($!)
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
  "$xdock" "$3" &
  helpers+=($!)
  local height=${1#*x}
  for _ in $(seq 100); do
    [ "$(work_area | cut -d' ' -f4)" = $((height - $3)) ] && return 0
    sleep 0.05
  done
  fail "openbox does not leave the panel out of the work area ($(work_area))"
}

# monitors PRIMARY DPI PANEL: a new X server of 3286 x 1080 holding a laptop
# of 1366 x 768 at its top left and a monitor of 1920 x 1080 beside it, two
# RandR monitors, PRIMARY (laptop or monitor) the primary one; its scale set
# by the caller's set_dpi, openbox, and a panel PANEL pixels high along the
# bottom of the primary (none where PANEL is 0). Sets free_area to the
# primary's free area, which openbox's one work area over both monitors does
# not give.
monitors() {
  stop_all
  helpers=()
  new_session 3286x1080x24
  local laptop=1366/361x768/203+0+0 monitor=1920/508x1080/286+1366+0
  if [ "$1" = laptop ]; then
    xrandr --setmonitor '*laptop' $laptop screen >/dev/null && xrandr --setmonitor monitor $monitor none
    free_area=(0 0 1366 $((768 - $3)))
  else
    xrandr --setmonitor laptop $laptop none && xrandr --setmonitor '*monitor' $monitor screen >/dev/null
    free_area=(1366 0 1920 $((1080 - $3)))
  fi
  set_dpi "$2"
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  helpers+=($!)
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
  if [ "$3" -eq 0 ]; then
    for _ in $(seq 100); do net_work_area >/dev/null 2>&1 && xprop -root _NET_WORKAREA | grep -q = && return 0; sleep 0.05; done
    fail "openbox publishes no work area"
  fi
  "$xdock" "$3" "${free_area[0]}" "${free_area[2]}" $((free_area[1] + free_area[3] + $3)) &
  helpers+=($!)
  for _ in $(seq 100); do
    [ "$(net_work_area 2>/dev/null | cut -d" " -f4)" -lt 1080 ] 2>/dev/null && return 0
    sleep 0.05
  done
  fail "openbox does not leave the panel out of the work area ($(net_work_area))"
}

# The work area as "X Y W H" (the primary's free area, where monitors set
# it), and the frame's margins as "LEFT RIGHT TOP BOTTOM".
work_area() {
  if [ -n "${free_area:-}" ]; then echo "${free_area[*]}"; else net_work_area; fi
}
net_work_area() { xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4; }
frame_extents() { xprop -id "$found_window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'; }

# expect_whole FACTOR MODE: the client area is the layout at FACTOR (a number
# of sixteenths as a decimal) in a framed window inside the work area (MODE
# window), or the whole screen (full), or the layout's own size wherever the
# window manager puts it (normal: out of full screen where it cannot fit).
expect_whole() {
  scale=$1
  local area screen
  area=($(work_area))
  screen=($(xwininfo -root | awk '$1 == "Width:" || $1 == "Height:" { print $2 }'))
  for _ in $(seq 50); do
    window_geometry "$found_window"
    if [ "$2" = full ]; then [ "$WIDTH" -eq "${screen[0]}" ] && [ "$HEIGHT" -eq "${screen[1]}" ] && break
    else [ "$WIDTH" -eq "$(at 979)" ] && [ "$HEIGHT" -eq "$(at 675)" ] && break; fi
    sleep 0.1
  done
  if [ "$2" = full ]; then
    xprop -id "$found_window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || fail "not full screen"
    [ "$X" -eq 0 ] && [ "$Y" -eq 0 ] && [ "$WIDTH" -eq "${screen[0]}" ] && [ "$HEIGHT" -eq "${screen[1]}" ] ||
      fail "the full-screen window is ${WIDTH}x$HEIGHT at $X,$Y"
    return
  fi
  xprop -id "$found_window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN && fail "still full screen"
  [ "$WIDTH" -eq "$(at 979)" ] && [ "$HEIGHT" -eq "$(at 675)" ] ||
    fail "the client area is ${WIDTH}x$HEIGHT, expected $(at 979)x$(at 675) at $scale"
  [ "$2" = normal ] && return
  local m=($(frame_extents))
  local left=$((X - m[0])) top=$((Y - m[2])) right=$((X + WIDTH + m[1])) bottom=$((Y + HEIGHT + m[3]))
  [ "$left" -ge "${area[0]}" ] && [ "$top" -ge "${area[1]}" ] && [ "$right" -le $((area[0] + area[2])) ] &&
    [ "$bottom" -le $((area[1] + area[3])) ] ||
    fail "the frame $left,$top to $right,$bottom leaves the work area ${area[*]}"
}

# expect_in_colours: the bottom tiles blue, "Ende" drawn, and after Enter the
# answer field white, all where the scale puts them.
expect_in_colours() {
  wait_count "${bottom_row[@]}" "$blue" "$(area 60000)" "the bottom row of tiles in blue"
  near=96 wait_count "${ende[@]}" "$black" "$(area 20)" "the caption of \"Ende\""
  xdotool mousemove $((X + $(at 300))) $((Y + $(at 3))) click 1
  keys Return
  wait_count "${answer[@]}" "$white" "$(area 9000)" "the white answer field"
  end_by_keys
}

# screen_case NAME SCREEN DPI PANEL FACTOR MODE [VAR=VALUE...] [ARG...]: the
# program started on that desktop is whole at that factor and mode, its
# tiles meet without a gap, and it plays.
screen_case() {
  case_name=$1
  desktop "$2" "$3" "$4"
  scale=$5  # start_app looks for the navy window where this factor puts it
  start_app "$demo" "${@:7}"
  expect_whole "$5" "$6"
  expect_scaled_layout
  expect_in_colours
  echo "PASS: $case_name"
}
