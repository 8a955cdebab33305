#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The browser tests: every case of cases.py in Debian's chromium and in
# WebKitGTK. A failing case's screenshot is kept in SITE/../shots.
#   run.sh SITE
set -euo pipefail
site=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
shots="$(dirname "$site")/shots"
rm -rf "$shots"
status=0
for engine in chromium webkit; do
  # The cases end their own browsers on time (cases.py); this is the last word.
  timeout --kill-after=30 1200 /usr/bin/python3 "$here/cases.py" "$engine" "$site" "$shots" || status=1
done
[ "$status" -eq 0 ] && echo "PASS: every browser case in chromium and WebKit"
exit $status
