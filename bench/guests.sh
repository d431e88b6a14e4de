#!/usr/bin/env bash
# Fifty guests' phones on a playing party, on the loopback only, for a bounded
# time (60 s by default): the party plays four tone tracks on the real decks
# into a private PulseAudio server whose null sink is recorded, serves the
# guests' page at 127.0.0.1, and 50 guests (bench/guest_load.mjs, each from
# an address of its own) keep live connections, poll every second, search
# and ask for songs. Then: every answer's time, the tick's own work and rate,
# and the silent gaps in the recording (bench_silences).
#
#   bench/guests.sh [SECONDS]        BUILD_DIR=build-bench, BUILD_TYPE=Release by default
#   GUESTS=0 gives the same party with no guests, to compare.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
seconds=${1:-60}
guests=${GUESTS:-50}
rate=48000

log() { printf '%s\n' "$*" >&2; }

for tool in node pulseaudio pactl parec; do
    command -v "$tool" >/dev/null || { log "missing: $tool"; exit 1; }
done
[ -d "$root/tests/browser/node_modules/ws" ] || { log "run tools/test.sh once: the Node packages are missing"; exit 1; }
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" >/dev/null
cmake --build "$build" -j2 --target bench_guests bench_silences >/dev/null

work=$(mktemp -d /tmp/djzuzu-guests.XXXXXX)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=bench/sound_servers.sh
source "$root/bench/sound_servers.sh"
start_sound_server party

# Anything but "null": the decks play into the recorded server.
export DJZUZU_AUDIO_SINK=pulse
QT_QPA_PLATFORM=offscreen with_server party "$build/bench/bench_guests" $((seconds + 1)) \
    >"$work/party.out" 2>"$work/party.log" &
party_pid=$!
pids+=($party_pid)
for _ in $(seq 300); do
    grep -q '^serving ' "$work/party.out" 2>/dev/null && break
    kill -0 "$party_pid" 2>/dev/null || { log "the party ended: $(cat "$work/party.log")"; exit 1; }
    sleep 0.1
done
read -r _ address code < <(grep '^serving ' "$work/party.out")
log "party serving $address; recording and loading for $seconds s"

with_server party parec --device=out.monitor --format=s16le --rate=$rate --channels=2 \
    --latency-msec=20 2>/dev/null | head -c $((seconds * rate * 4)) >"$work/party.raw" &
recording=$!
node "$root/bench/guest_load.mjs" "$address" "$code" "$seconds" "$guests"
wait "$recording" || true
wait "$party_pid"
grep -v '^serving ' "$work/party.out"
printf 'recording: '
"$build/bench/bench_silences" $rate 2 "$work/party.raw" | tail -1
