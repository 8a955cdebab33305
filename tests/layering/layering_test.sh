#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The build keeps the layers one way: every probe builds as it is, and fails
# to build once it crosses into a layer its library does not reach, with the
# error that says so.
#   layering_test.sh BUILD_DIR
set -uo pipefail
build=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT
failed=0

probe() {
  local name=$1 expected=$2
  if ! cmake --build "$build" --target "probe_${name}_sound" >"$log" 2>&1; then
    echo "FAIL ($name): the probe does not build even as it is"; tail -20 "$log"; failed=1; return
  fi
  if cmake --build "$build" --target "probe_${name}_crossing" >"$log" 2>&1; then
    echo "FAIL ($name): crossing the layer builds"; failed=1; return
  fi
  if ! grep -Eq "$expected" "$log"; then
    echo "FAIL ($name): the build failed, but not for crossing the layer:"; tail -20 "$log"; failed=1; return
  fi
  echo "PASS: $name: the planted include does not build"
}

# HEADER: the compiler's word that the planted header is not on the path,
# in GCC's wording or Clang's.
not_found() { echo "$1(: No such file or directory|' file not found)"; }
probe exercise_qt "$(not_found QWidget)"
probe board_qt "$(not_found QWidget)"
probe clock_qt "$(not_found QWidget)"
probe clock_ui "$(not_found ui/Look.h)"
probe exercise_board "$(not_found board/Tiles.h)"
probe game_qt "$(not_found QWidget)"
probe game_ui "$(not_found ui/Look.h)"
probe ui_exercise "$(not_found exercise/Answer.h)"
probe ui_app "$(not_found app/TZahlomatF.h)"
exit $failed
