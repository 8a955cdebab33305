#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The real program with an accessibility bus, as a screen reader meets it:
# a session bus and an AT-SPI bus of its own, accessibility switched on, and
# a listener that plays by the announced task (screen_reader.py).
#   e2e_screen_reader.sh ZAHLOMAT XGRAB DEMO_FOLDER
set -euo pipefail
# Always a bus of its own: never switch accessibility on in the desktop's session.
if [ -z "${ZAHLOMAT_OWN_BUS:-}" ]; then
  unset AT_SPI_BUS_ADDRESS
  ZAHLOMAT_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
zahlomat=$(realpath "$1") xgrab=$(realpath "$2") demo=$(realpath "$3")
source "$(dirname "$0")/xsession.sh"
start_xvfb
case_name="screen reader"
# Setting the status starts the AT-SPI bus through D-Bus activation.
for _ in $(seq 50); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
    >/dev/null 2>&1 && break
  sleep 0.1
done
mkdir "$work/fotos"
cp "$demo"/* "$work/fotos/"
start_app "$work/fotos"
wait_pixel "${settings_pixel[@]}" "255 128 0" "the orange settings panel"
/usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$xgrab" "$X" "$Y" || fail "see above"
end_by_keys
echo "PASS: $case_name"
