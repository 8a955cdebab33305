# SPDX-License-Identifier: LicenseRef-Zahlomat
# Sourced by the installer tests, after wine_xsession.sh: the controls of a
# Windows window read and pressed through window_control.exe (in $control),
# each window found by its exact title, so that a trailing blank fails.

# controls TITLE: every control of that window, one a line: class, "checked", text.
controls() { timeout 30 wine "$control" list "$1" 2>/dev/null | tr -d '\r'; }
# wait_control TITLE LINE: waits up to 30 s for a control line matching that pattern.
wait_control() {
  for _ in $(seq 60); do
    controls "$1" | grep -qE "$2" && return 0
    sleep 0.5
  done
  fail "no control '$2' in the window '$1': $(controls "$1" | cut -c1-80)"
}
# press TITLE CAPTION: clicks that window's button.
press() { timeout 30 wine "$control" click "$1" "$2" || fail "no button '$2' in '$1'"; }
