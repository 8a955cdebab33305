#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The catalogues are current: lupdate over today's sources, run on copies of
# i18n/*.ts, changes none of them (no text added, none vanished); the menu
# entry's and the AppStream file's data/po/CODE.po hold today's texts of
# both, no more and no fewer.
#   catalogues_current.sh SOURCE_DIR
set -euo pipefail
source_dir=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir"/i18n/zahlomat_*.ts "$work/"
"$source_dir/scripts/update-translations.sh" "$work"/zahlomat_*.ts 2>/dev/null
status=0
for copy in "$work"/zahlomat_*.ts; do
  if ! python3 "$(dirname "$0")/catalogues_current.py" "$source_dir/i18n/$(basename "$copy")" "$copy"; then
    echo "FAIL: $(basename "$copy") is not current: run scripts/update-translations.sh and translate what it adds"
    status=1
  fi
done
"$source_dir/scripts/update-translations.sh" --entries "$work/entries.pot"
for po in "$source_dir"/data/po/*.po; do
  case $po in */zahlomat.1.*) continue ;; esac
  if ! msgcmp --use-untranslated "$po" "$work/entries.pot" || ! msgcmp --use-untranslated "$work/entries.pot" "$po"; then
    echo "FAIL: $(basename "$po") is not current: run scripts/update-translations.sh and translate what it adds"
    status=1
  fi
done
[ $status -eq 0 ] && echo "PASS: every catalogue is current"
exit $status
