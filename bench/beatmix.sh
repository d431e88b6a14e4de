#!/usr/bin/env bash
# Mixing on the beat, measured on the real program's output. The whole program
# plays a party of generated grooves at 120 to 130 BPM (each with its beat
# mark in a band of its own, 3 s of silence at each end) and one track
# without a beat into a private PulseAudio server, whose null sink is
# recorded; then every transition in the recording is scored: how the
# incoming beats fall against the outgoing ones, the tempo in the overlap,
# bar lines and phrases, gaps, and the program's CPU in and out of overlaps.
#
#   bench/beatmix.sh [classic|beat] [SECONDS]     (beat, 330 s by default)
#   BUILD_DIR=... picks the build (build-bench, Release, by default);
#   PROGRAM=path plays another build of djzuzu.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
mode=${1:-beat}
seconds=${2:-330}
rate=48000
controller_title='^DJ Zuzu 1\.0 - Vantrel'

log() { printf '%s\n' "$*" >&2; }

case $mode in classic | beat) ;; *) log "usage: $0 [classic|beat] [SECONDS]"; exit 2 ;; esac
for tool in Xvfb xdotool pulseaudio pactl parec; do
    command -v "$tool" >/dev/null || { log "missing: $tool"; exit 1; }
done
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j2 --target djzuzu bench_prepare bench_beatmix >/dev/null
program=${PROGRAM:-$build/djzuzu}

work=$(mktemp -d /tmp/djzuzu-beatmix.XXXXXX)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=bench/sound_servers.sh
source "$root/bench/sound_servers.sh"

log "making the grooves"
music=$work/music/Party
"$build/bench/bench_beatmix" make "$music" 5

start_sound_server program
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
unset DJZUZU_AUDIO_SINK

# The program with a store and a cache of its own. Play is clicked as a user
# does: the button's centre sits at (92, 249).
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
"$build/bench/bench_prepare" "$music" >&2
"$build/bench/bench_beatmix" settings "$mode" >&2
mapfile -t program_env < <(server_env program)
env "${program_env[@]}" "$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
window=""
for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name "$controller_title" 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { log "the controller did not show"; cat "$work/program.log" >&2; exit 1; }
sleep 1

# The program's CPU time, twice a second: "epoch-seconds cpu-seconds".
sample_cpu() {
    local ticks
    ticks=$(getconf CLK_TCK)
    while kill -0 "$program_pid" 2>/dev/null; do
        read -r -a stat <"/proc/$program_pid/stat" || break
        awk -v now="$(date +%s.%N)" -v used=$((stat[13] + stat[14])) -v ticks="$ticks" \
            'BEGIN { printf "%s %.3f\n", now, used / ticks }'
        sleep 0.5
    done
}
sample_cpu >"$work/cpu.log" &
pids+=($!)

log "recording $seconds s of the party ($mode)"
t0=$(date +%s.%N)
with_server program parec --device=out.monitor --format=s16le --rate=$rate --channels=2 \
    --latency-msec=20 2>/dev/null | head -c $((seconds * rate * 4)) >"$work/party.raw" &
recording=$!
xdotool mousemove --window "$window" 92 249 click 1
wait "$recording" || true

"$build/bench/bench_beatmix" score "$work/party.raw" $rate "$music/grooves.txt" \
    "$work/cpu.log" "$t0"
if [ -n "${KEEP_RECORDING:-}" ]; then
    cp "$work/party.raw" "$KEEP_RECORDING"
    log "recording kept in $KEEP_RECORDING"
fi
