#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# Brings the catalogues i18n/zahlomat_*.ts up to date with the texts in the
# sources: new texts come in unfinished, vanished ones go. A translator then
# fills them in (Qt Linguist, or any editor) and runs "make test".
#   update-translations.sh [TS_FILE...]   with none: every catalogue
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
cd "$root"
[ $# -gt 0 ] || set -- i18n/zahlomat_*.ts
for ts in "$@"; do
  language=$(basename "$ts" .ts)
  language=${language#zahlomat_}
  "$lupdate" -silent -locations none -no-obsolete -source-language de -target-language "$language" \
    -extensions cpp,h,js app exercise board clock ui runtime web/page/texts.js main.cpp -ts "$ts"
done
