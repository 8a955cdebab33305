#!/usr/bin/env bash
# Starts the real program in a real X server, checks its window on a
# screenshot, ends it with the keyboard and expects exit code 0.
#   smoke.sh ZAHLOMAT XGRAB DEMO_FOLDER
set -euo pipefail
zahlomat=$(realpath "$1") xgrab=$(realpath "$2") demo=$(realpath "$3")
work=$(mktemp -d)
trap 'kill "${app:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

for display in $(seq 90 140); do
  [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] || break
done
Xvfb ":$display" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=":$display"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

cp "$demo"/* "$work/"
(cd "$work" && exec "$zahlomat") >"$work/app.log" 2>&1 &
app=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^Zahlomat$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window 'Zahlomat'"; cat "$work/app.log"; exit 1; }
sleep 1

eval "$(xdotool getwindowgeometry --shell "$window")"
pixel() { "$xgrab" "$work/shot.png" $((X + $1)) $((Y + $2)); }
xdotool windowfocus --sync "$window" 2>/dev/null || true
check() {
  local got; got=$(pixel "$1" "$2")
  [ "$got" = "$3" ] || { echo "pixel $1,$2 is $got, expected $3 ($4)"; exit 1; }
}
check 3 3 "0 0 128" "navy window"
check 240 440 "255 128 0" "orange settings panel"

# Tab from "neue Aufgabe" past the disabled "Check" to "Ende", then Enter.
xdotool key Tab
xdotool key Return
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then echo "Zahlomat did not end"; exit 1; fi
wait "$app"; status=$?
[ "$status" -eq 0 ] || { echo "exit code $status"; exit 1; }
echo "1 passed, 0 failed"
