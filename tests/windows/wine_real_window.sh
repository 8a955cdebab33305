#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# Runs a test program of the Windows build under Wine with the system's own
# platform, in real windows on a fresh Xvfb.
#   wine_real_window.sh PROGRAM.exe ARGS...
set -euo pipefail
here=$(dirname "$0")
source "$here/../xsession.sh"
start_xvfb
"$here/wine_run.sh" "$@"
