#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# Seeds the fuzz target of a fuzz build with small valid files and runs it
# for a bounded time (FUZZ_SECONDS, 120 unless set); "make fuzz" builds it.
#   fuzz/run.sh FUZZ_BUILD_DIR
set -euo pipefail
seconds=${FUZZ_SECONDS:-120}
build=$(realpath "$1")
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
