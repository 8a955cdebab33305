#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# Builds the fuzz target with clang, AddressSanitizer and UBSan, seeds it
# with small valid files and runs it for a bounded time.
#   fuzz/run.sh SECONDS
set -euo pipefail
seconds=${1:-120}
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build-fuzz
"$top/scripts/setup.sh" build fuzz
(cd "$top" && cmake --preset fuzz >/dev/null)
cmake --build "$build" -j "$(nproc)" --target fuzz_photo demo_generator >/dev/null
corpus=$build/fuzz-corpus
mkdir -p "$corpus"
cp "$build"/demo/*.bmp "$corpus"/ 2>/dev/null || true
for f in "$build"/demo/*.jpg "$build"/demo/*.JPG "$build"/demo/*.Jpg "$build"/demo/*.txt; do
  [ -e "$f" ] && cp "$f" "$corpus/$(basename "$f" | tr -c 'A-Za-z0-9.\n' _)"
done
cd "$build"   # libFuzzer writes its job logs into the current folder
rm -f fuzz-*.log
QT_QPA_PLATFORM=offscreen "$build/fuzz/fuzz_photo" -max_total_time="$seconds" -max_len=262144 -rss_limit_mb=2048 \
  -jobs="$(nproc)" -workers="$(nproc)" "$corpus" 2>&1 | tee fuzz.log | grep -E 'Done|ERROR|crash|stat::' || true
grep -q 'ERROR: ' fuzz-*.log fuzz.log 2>/dev/null && { echo "the fuzzer found a fault"; exit 1; }
runs=$(grep -h "^Done" fuzz-*.log | awk '{s += $2} END {print s + 0}')
echo "no findings in $seconds s, $runs executions"
