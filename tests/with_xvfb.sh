#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# Runs a command against a fresh Xvfb at 96 dpi on a free display number.
#   with_xvfb.sh COMMAND [ARGS...]
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
start_xvfb
export QT_QPA_PLATFORM=xcb
"$@"
