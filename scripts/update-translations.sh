#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# Brings the catalogues up to date with the texts in the sources: new texts
# come in unfinished, vanished ones go. A translator then fills them in (Qt
# Linguist, Poedit or any editor) and runs "make test".
#   update-translations.sh [TS_FILE...]      with none: every catalogue, the
#                                            game's i18n/zahlomat_*.ts and the
#                                            menu entry's data/po/CODE.po
#   update-translations.sh --entries POT     only the menu entry's and the
#                                            AppStream file's texts, as a template
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
cd "$root"
export LC_ALL=C.UTF-8

# entries_template POT: the texts of the menu entry (German) and of the
# AppStream file (English), without a date that every update would change.
entries_template() {
  xgettext --from-code=UTF-8 --no-location -o "$1" data/zahlomat.desktop.in \
    data/org.example.zahlomat.metainfo.xml.in 2>/dev/null
  sed -i '/^"POT-Creation-Date:/d; /^"Report-Msgid-Bugs-To:/d' "$1"
}
if [ "${1:-}" = --entries ]; then
  entries_template "$2"
  exit 0
fi

everything=false
[ $# -gt 0 ] || { everything=true; set -- i18n/zahlomat_*.ts; }
for ts in "$@"; do
  language=$(basename "$ts" .ts)
  language=${language#zahlomat_}
  "$lupdate" -silent -locations none -no-obsolete -source-language de -target-language "$language" \
    -extensions cpp,h,js app exercise board clock ui runtime web/page/texts.js main.cpp -ts "$ts"
done
if $everything; then
  pot=$(mktemp)
  trap 'rm -f "$pot"' EXIT
  entries_template "$pot"
  for po in data/po/*.po; do
    case $po in */zahlomat.1.*) continue ;; esac  # the man page's, po4a's
    msgmerge --quiet --update --backup=none --no-fuzzy-matching --no-location "$po" "$pot"
    msgattrib --no-obsolete --output-file="$po" "$po"
  done
fi
