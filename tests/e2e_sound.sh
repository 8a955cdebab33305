#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Zahlomat
# The game's beeps through a real sound server: a PulseAudio of its own with
# a null sink, on its own socket, so that no other test's sound changes. The
# sink does not rewind: a rewind mixes a new sound into what the monitor has
# already handed on, and the recording loses the sound's start. A
# listener plays a right and a wrong answer over AT-SPI while the sink's
# monitor is recorded: each verdict makes a burst of sound, the two differ,
# and the server lists the game's connection as "Zahlomat".
#   e2e_sound.sh ZAHLOMAT XGRAB DEMO_FOLDER
set -euo pipefail
source "$(dirname "$0")/own_bus.sh"
zahlomat=$(realpath "$1") xgrab=$(realpath "$2") demo=$(realpath "$3")
source "$(dirname "$0")/xsession.sh"
case_name="sound"
start_xvfb

mkdir -p "$work/pulse/home"
HOME="$work/pulse/home" pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
  -L "module-null-sink sink_name=zahlomat_test norewinds=1" \
  -L "module-native-protocol-unix socket=$work/pulse/native auth-anonymous=1" >"$work/pulse.log" 2>&1 &
helpers+=($!)
export PULSE_SERVER="unix:$work/pulse/native"
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
pactl info >/dev/null 2>&1 || fail "the sound server did not start: $(cat "$work/pulse.log")"
pactl set-default-sink zahlomat_test
# 16-bit mono at 44.1 kHz, 88200 bytes a second, written to the file every 20 ms.
parecord --device=zahlomat_test.monitor --file-format=wav --channels=1 --rate=44100 --format=s16le \
  --latency-msec=20 "$work/recorded.wav" &
recorder=$!
helpers+=($recorder)
# Recording for real: the file grows by the sink's silence.
for _ in $(seq 100); do [ "$(stat -c %s "$work/recorded.wav" 2>/dev/null || echo 0)" -gt 50000 ] && break; sleep 0.05; done
[ "$(stat -c %s "$work/recorded.wav" 2>/dev/null || echo 0)" -gt 50000 ] || fail "the recorder records nothing"

enable_accessibility
demo_photos
start_app "$work/fotos"
sleep 0.5
# A right answer, then (after 1.5 s, so that the bursts stand apart) a wrong one.
ZAHLOMAT_PAUSE_BETWEEN=1.5 /usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$xgrab" "$X" "$Y" || fail "see above"
# The recording goes on until it holds 1.5 s more than at the wrong verdict.
recorded_by=$(($(stat -c %s "$work/recorded.wav") + 3 * 88200 / 2))
for _ in $(seq 200); do [ "$(stat -c %s "$work/recorded.wav")" -ge "$recorded_by" ] && break; sleep 0.05; done
[ "$(stat -c %s "$work/recorded.wav")" -ge "$recorded_by" ] || fail "the recorder stopped recording"
pactl list clients >"$work/clients.txt"
grep -q 'application.name = "Zahlomat"' "$work/clients.txt" || fail "no client named Zahlomat: $(grep application.name "$work/clients.txt")"
grep -q 'application.process.binary = "zahlomat"' "$work/clients.txt" || fail "the client is not the game"
end_by_keys
kill -INT "$recorder"
wait "$recorder" || true

# Bursts: the recording split at every pause of 0.3 s below 0.5 %. The null
# sink is silent to the bit, so a burst is any part that reaches 0.5 %: the
# OK sound is a click that stays above 1 % for as little as 5 ms.
sox "$work/recorded.wav" "$work/burst.wav" silence 1 0.001 0.5% 1 0.3 0.5% : newfile : restart
mapfile -t bursts < <(ls "$work"/burst*.wav 2>/dev/null)
durations=()
for b in "${bursts[@]}"; do
  d=$(soxi -D "$b")
  peak=$(sox "$b" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}')
  awk -v p="$peak" 'BEGIN { exit !(p > 0.005) }' && durations+=("$d")
done
[ ${#durations[@]} -eq 2 ] || fail "${#durations[@]} bursts of sound, expected 2 (durations: ${durations[*]:-none})"
echo "bursts: right answer ${durations[0]} s, wrong answer ${durations[1]} s"
# The OK sound is short, the error sound long: the two must not be the same sound.
awk -v a="${durations[0]}" -v b="${durations[1]}" 'BEGIN { exit !(b > 2 * a) }' \
  || fail "the two verdicts sound alike (${durations[0]} s and ${durations[1]} s)"
echo "PASS: $case_name"
