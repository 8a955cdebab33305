#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The Debian package: built by CPack from this build, passed by lintian
# without errors, unpacked into a temporary root, where its files, its menu
# entry and its program are checked: the program answers --version and
# starts and plays in its demo folder.
#   package_test.sh BUILD_DIR XGRAB VERSION
set -euo pipefail
build=$(realpath "$1") xgrab=$(realpath "$2") version=$3
source "$(dirname "$0")/xsession.sh"

case_name="package built"
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/pkg") >"$work/cpack.log" 2>&1 \
  || fail "cpack: $(tail -5 "$work/cpack.log")"
deb=$(ls "$work"/pkg/zahlomat_*_*.deb)
echo "PASS: $case_name ($(basename "$deb"))"

case_name="lintian"
lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
{ grep -v "running with root privileges" "$work/lintian.log" || true; } | sed "s/^/  lintian: /"
grep -q "^E: " "$work/lintian.log" && fail "lintian reports errors"
echo "PASS: $case_name"

case_name="package metadata"
control=$(dpkg-deb -f "$deb")
grep -q "^Section: education$" <<<"$control" || fail "section: $(grep ^Section <<<"$control")"
grep -q "^Depends: .*fonts-liberation" <<<"$control" || fail "Depends lacks fonts-liberation"
grep -q "^Depends: .*fonts-dejavu-core" <<<"$control" || fail "Depends lacks fonts-dejavu-core (Arabic letters)"
grep -q "^Depends: .*libcanberra0" <<<"$control" || fail "Depends lacks libcanberra0, which the game loads for its beeps"
grep -q "^Depends: .*libqt6widgets6" <<<"$control" || fail "Depends lacks what dpkg-shlibdeps finds"
grep -q "^Recommends: qt6-wayland, libcanberra-pulse, sound-theme-freedesktop$" <<<"$control" || fail "Recommends"
echo "PASS: $case_name"

case_name="unpacked files"
root="$work/root"
dpkg-deb -x "$deb" "$root"
for f in usr/bin/zahlomat usr/share/applications/zahlomat.desktop usr/share/man/man1/zahlomat.1.gz \
         usr/share/doc/zahlomat/copyright usr/share/doc/zahlomat/changelog.gz usr/share/doc/zahlomat/LICENSE.fr \
         usr/share/icons/hicolor/256x256/apps/zahlomat.png usr/share/icons/hicolor/scalable/apps/zahlomat.svg \
         usr/share/metainfo/org.example.zahlomat.metainfo.xml usr/share/zahlomat/demo/quox.bmp; do
  [ -s "$root/$f" ] || fail "missing $f"
done
file "$root/usr/bin/zahlomat" | grep -q ", stripped" || fail "the program is not stripped"
gzip -t "$root/usr/share/man/man1/zahlomat.1.gz" || fail "the man page is not compressed"
desktop-file-validate "$root/usr/share/applications/zahlomat.desktop" || fail "desktop-file-validate"
grep -qx "Path=/usr/share/zahlomat/demo" "$root/usr/share/applications/zahlomat.desktop" || fail "Path"
grep -qx "Exec=zahlomat %f" "$root/usr/share/applications/zahlomat.desktop" || fail "Exec"
echo "PASS: $case_name"

case_name="the unpacked program"
zahlomat="$root/usr/bin/zahlomat"
[ "$(env -u DISPLAY "$zahlomat" --version)" = "zahlomat $version" ] || fail "--version"
start_xvfb
start_app "$root/usr/share/zahlomat/demo"
wait_pixel "${settings_pixel[@]}" "255 128 0" "the orange settings panel"
answer_a_task_wrong
end_by_keys
echo "PASS: $case_name"
