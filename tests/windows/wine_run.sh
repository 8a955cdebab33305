#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# Runs one Windows program under Wine in a copy of the template prefix, with
# a time limit, and ends everything it started. The emulator of the Windows
# build's tests.
#   wine_run.sh PROGRAM.exe ARGS...
# Environment: ZAHLOMAT_WINE_TEMPLATE (the prefix to copy), ZAHLOMAT_WINE_PATH
# (the folders of the DLLs, ';'-separated Windows paths), ZAHLOMAT_WINE_FONTS
# (the offscreen platform's font folder), ZAHLOMAT_WINE_TIMEOUT (seconds),
# ZAHLOMAT_WINE_WRITES_NOTHING (when set, the run fails if drive C changed).
# Wine hands no variable starting with QT_ to the program, so each is passed
# as WINEQT_..., which Wine renames.
set -euo pipefail
source "$(dirname "$0")/wine_session.sh"
wine_prefix_copy
while IFS='=' read -r name value; do
  export "WINE$name=$value"
done < <(env | grep '^QT_' || true)
[ -n "${ZAHLOMAT_WINE_FONTS:-}" ] && export WINEQT_QPA_FONTDIR="$(windows_path "$ZAHLOMAT_WINE_FONTS")"
export WINEQT_FORCE_STDERR_LOGGING=1
[ -n "${ZAHLOMAT_WINE_WRITES_NOTHING:-}" ] && before=$(drive_c_listing)
set +e
timeout -k 5 "${ZAHLOMAT_WINE_TIMEOUT:-240}" wine "$@"
status=$?
set -e
if [ -n "${ZAHLOMAT_WINE_WRITES_NOTHING:-}" ]; then
  changes=$(drive_c_changes "$before")
  if [ -n "$changes" ]; then
    echo "FAIL: the run changed drive C:"
    echo "$changes" | head -20
    exit 1
  fi
fi
exit $status
