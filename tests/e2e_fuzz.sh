#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# Hostile hands on the real program (fuzz_hands.py) for about a minute, or
# as long as ZAHLOMAT_FUZZ_SECONDS says; ZAHLOMAT_FUZZ_SEED replays a run.
# No sound server: the beeps go nowhere, and no other test's sound changes.
#   e2e_fuzz.sh ZAHLOMAT XGRAB DEMO_FOLDER
set -euo pipefail
source "$(dirname "$0")/own_bus.sh"
zahlomat=$(realpath "$1") xgrab=$(realpath "$2") demo=$(realpath "$3")
source "$(dirname "$0")/xsession.sh"
case_name="fuzz"
start_xvfb
enable_accessibility
export PULSE_SERVER="unix:$work/no-sound-server"
demo_photos
seed=${ZAHLOMAT_FUZZ_SEED:-$((RANDOM * 32768 + RANDOM))}
/usr/bin/python3 "$(dirname "$0")/fuzz_hands.py" "$zahlomat" "$xgrab" "$work/fotos" \
  "${ZAHLOMAT_FUZZ_SECONDS:-60}" "$seed" || fail "see above"
