# SPDX-License-Identifier: LicenseRef-Zahlomat
# Sourced by the Windows tests that drive the real program: the X session
# helpers of the Linux tests (tests/xsession.sh), with the program run by
# Wine in a private prefix that goes with the rest at exit.
source "$(dirname "${BASH_SOURCE[0]}")/../xsession.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine_session.sh"
zahlomat=wine
stop_hooks+=(wine_prefix_remove)

# wine_xsession_start [SCREEN]: a new prefix and its X server, started before
# the first Wine process, whose desktop keeps the display it starts with.
wine_xsession_start() {
  wine_prefix_copy no-trap
  start_xvfb "$@"
}

# start_wine_app FOLDER PROGRAM.EXE [ARG...]: the program in FOLDER, its
# window given the keyboard by a click, as Wine's windows need without a
# window manager.
start_wine_app() {
  local folder=$1
  shift
  start_app "$folder" "$@"
  xdotool mousemove $((X + $(at 3))) $((Y + $(at 3))) click 1
}
