#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# Makes the Wine prefix every Windows test copies: made new once per test
# run, no Mono or Gecko installer, no menu entries written into the host's
# home, and the Windows fonts' names given to their metric twins, as a real
# Windows draws Times New Roman, Arial and Arial Black.
#   wine_prefix.sh TEMPLATE
set -euo pipefail
template="$1"
rm -rf "$template"
mkdir -p "$(dirname "$template")"
export WINEPREFIX="$template" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
timeout 180 wineboot -i >/dev/null 2>&1
replacements='HKCU\Software\Wine\Fonts\Replacements'
timeout 60 wine reg add "$replacements" /v "Times New Roman" /d "Liberation Serif" /f >/dev/null 2>&1
timeout 60 wine reg add "$replacements" /v "Arial" /d "Liberation Sans" /f >/dev/null 2>&1
timeout 60 wine reg add "$replacements" /v "Arial Black" /d "DejaVu Sans" /f >/dev/null 2>&1
timeout 60 wine reg add "$replacements" /v "MS Shell Dlg" /d "Liberation Sans" /f >/dev/null 2>&1
timeout 60 wine reg delete 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' /v "MS Shell Dlg" /f \
  >/dev/null 2>&1 || true
timeout 60 wineserver -w
