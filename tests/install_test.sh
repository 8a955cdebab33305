#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# A staged install (DESTDIR) holds the program, its menu entry, icons,
# AppStream file and demo folder where the desktop looks for them, the menu
# entry validates and starts in the demo folder, and the installed program
# runs from any folder. An install to another prefix ("cmake --install
# --prefix") points its menu entry at its own demo folder.
#   install_test.sh BUILD_DIR PREFIX XGRAB LANGUAGES
# LANGUAGES: the codes the game speaks, German first, comma-separated.
set -euo pipefail
build=$(realpath "$1") prefix=$2 xgrab=$(realpath "$3") languages=${4//,/ }
source "$(dirname "$0")/xsession.sh"

case_name="staged install"
DESTDIR="$work/stage" cmake --install "$build" >"$work/install.log" || fail "cmake --install: $(cat "$work/install.log")"
root="$work/stage$prefix"
for f in bin/zahlomat share/applications/zahlomat.desktop share/metainfo/org.example.zahlomat.metainfo.xml \
         share/icons/hicolor/scalable/apps/zahlomat.svg share/man/man1/zahlomat.1.gz \
         share/doc/zahlomat/copyright \
         share/zahlomat/demo/quox.bmp share/zahlomat/demo/quoxx.bmp; do
  [ -s "$root/$f" ] || fail "missing $f"
done
[ -x "$root/bin/zahlomat" ] || fail "bin/zahlomat is not executable"
photos=$(find "$root/share/zahlomat/demo" -iname '*.jpg' | wc -l)
[ "$photos" -eq 6 ] || fail "$photos demo photos installed, expected 6"
for n in 16 22 24 32 48 64 128 256; do
  png="$root/share/icons/hicolor/${n}x${n}/apps/zahlomat.png"
  [ -s "$png" ] || fail "missing the ${n} px icon"
  # PNG width and height, big-endian, at bytes 16 to 23.
  size=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3 * 256 + $4, $7 * 256 + $8}')
  [ "$size" = "$n $n" ] || fail "the ${n} px icon is $size"
done
grep -q 'viewBox="0 0 32 32"' "$root/share/icons/hicolor/scalable/apps/zahlomat.svg" || fail "the SVG's view box"
man --warnings -l "$root/share/man/man1/zahlomat.1.gz" >/dev/null 2>"$work/man.log" || fail "man: $(cat "$work/man.log")"
[ ! -s "$work/man.log" ] || fail "man page warnings: $(cat "$work/man.log")"
grep -q "^License: LicenseRef-Zahlomat" "$root/share/doc/zahlomat/copyright" || fail "the copyright file names no licence"
echo "PASS: $case_name"

case_name="menu entry"
desktop="$root/share/applications/zahlomat.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx "Path=$prefix/share/zahlomat/demo" "$desktop" || fail "Path is not the installed demo folder: $(grep ^Path "$desktop")"
program=$prefix/bin/zahlomat
case $prefix in /usr | /usr/local) program=zahlomat ;; esac
grep -qx "Exec=$program %f" "$desktop" || fail "Exec: $(grep ^Exec= "$desktop")"
grep -qx "Actions=choose-folder;" "$desktop" || fail "Actions"
grep -qx "Exec=$program --choose-folder" "$desktop" || fail "the action's Exec"
grep -qx "Icon=zahlomat" "$desktop" || fail "Icon"
grep -qx "Categories=Education;Math;" "$desktop" || fail "Categories"
# Every language the game speaks in the menu entry and its action (German is
# their source), in the AppStream file (English is its source), in the man
# page's list and with its licence.
metainfo="$root/share/metainfo/org.example.zahlomat.metainfo.xml"
for language in $languages; do
  grep -q "<lang>$language</lang>" "$metainfo" || fail "the AppStream file does not list $language"
  zgrep -qF "\fB$language\fR," "$root/share/man/man1/zahlomat.1.gz" || fail "the man page does not list $language"
  if [ "$language" != en ]; then
    tag=${language/_/-}  # xml:lang is a language tag: "pt-BR"
    grep -q "<summary xml:lang=\"$tag\">" "$metainfo" || fail "the AppStream file has no summary in $tag"
    [ "$(grep -c "<p xml:lang=\"$tag\">" "$metainfo")" -eq 2 ] || fail "the AppStream file lacks paragraphs in $tag"
  fi
  case $language in de | en) ;; *) [ -s "$root/share/doc/zahlomat/LICENSE.$language" ] || fail "no licence in $language" ;; esac
  [ "$language" = de ] && continue
  for key in "GenericName\\[$language\\]" "Comment\\[$language\\]" "Keywords\\[$language\\]"; do
    [ "$(grep -c "^$key=." "$desktop")" -eq 1 ] || fail "the menu entry has no $key"
  done
  sed -n '/^\[Desktop Action choose-folder\]/,$p' "$desktop" | grep -q "^Name\\[$language\\]=." \
    || fail "the action has no Name[$language]"
done
zgrep -qF 'Rechentrainer' "$root/share/man/de/man1/zahlomat.1.gz" || fail "no German man page"
for page in man/man1 man/de/man1; do
  zgrep -qF -- '\-\-language' "$root/share/$page/zahlomat.1.gz" || fail "$page/zahlomat.1 names no --language"
done
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$root/share/metainfo/org.example.zahlomat.metainfo.xml" >"$work/appstream.log" \
    || fail "appstreamcli: $(cat "$work/appstream.log")"
fi
echo "PASS: $case_name"

case_name="install to another prefix"
cmake --install "$build" --prefix "$work/elsewhere" >"$work/install.log" || fail "cmake --install --prefix"
grep -qx "Path=$work/elsewhere/share/zahlomat/demo" "$work/elsewhere/share/applications/zahlomat.desktop" \
  || fail "Path: $(grep ^Path "$work/elsewhere/share/applications/zahlomat.desktop")"
echo "PASS: $case_name"

# A bin folder on the default PATH is not spelt out; one with a blank is quoted.
case_name="Exec on and off the default PATH"
for p in /usr /usr/local "$work/with blank"; do
  DESTDIR="$work/exec" cmake --install "$build" --prefix "$p" >"$work/install.log" || fail "cmake --install --prefix $p"
  exec_line=$(grep -m1 "^Exec=" "$work/exec$p/share/applications/zahlomat.desktop")
  case $p in
    /usr | /usr/local) expected="Exec=zahlomat %f" ;;
    *) expected="Exec=\"$p/bin/zahlomat\" %f" ;;
  esac
  [ "$exec_line" = "$expected" ] || fail "prefix $p: $exec_line"
  desktop-file-validate "$work/exec$p/share/applications/zahlomat.desktop" || fail "desktop-file-validate, prefix $p"
done
echo "PASS: $case_name"

start_xvfb
zahlomat="$root/bin/zahlomat"
mkdir "$work/empty"
for case_name in "installed program in its demo folder" "installed program in an empty folder"; do
  folder="$root/share/zahlomat/demo"
  [ "$case_name" = "installed program in an empty folder" ] && folder="$work/empty"
  start_app "$folder"
  wait_pixel "${settings_pixel[@]}" "255 128 0" "the orange settings panel"
  keys Return
  wait_count "${task[@]}" "$yellow" 200 "the task in yellow"
  end_by_keys
  echo "PASS: $case_name"
done
