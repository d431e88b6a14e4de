#!/usr/bin/env bash
# Dropouts on a busy machine. The whole program plays a party of tone tracks
# and, beside it, a bare gst-launch-1.0 playbin plays one long tone, each into
# a private PulseAudio server of its own whose null sink is recorded, while
# busy loops keep the cores at work. Then the silent gaps in each recording
# are counted (bench_silences): every one is music that stopped.
#
#   bench/dropouts.sh [SECONDS]      (600 by default)
#   BUSY_LOOPS=2 by default; PROGRAM=path plays another build of djzuzu.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
seconds=${1:-600}
busy_loops=${BUSY_LOOPS:-2}
rate=48000
controller_title='^DJ Zuzu 1\.0 - Vantrel'

log() { printf '%s\n' "$*" >&2; }

for tool in Xvfb xdotool ffmpeg gst-launch-1.0 pulseaudio pactl parec; do
    command -v "$tool" >/dev/null || { log "missing: $tool"; exit 1; }
done
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target djzuzu bench_prepare bench_silences >/dev/null
program=${PROGRAM:-$build/djzuzu}

work=$(mktemp -d /tmp/djzuzu-dropouts.XXXXXX)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=bench/sound_servers.sh
source "$root/bench/sound_servers.sh"

# record NAME: the next $seconds of that server's output, raw, into NAME.raw.
record() {
    with_server "$1" parec --device=out.monitor --format=s16le --rate=$rate --channels=2 \
        --latency-msec=20 2>/dev/null | head -c $((seconds * rate * 4)) >"$work/$1.raw" || true
}

log "making media"
music=$work/music/Party
mkdir -p "$music"
for n in 1 2 3 4 5 6 7 8; do
    ffmpeg -hide_banner -loglevel error -f lavfi -i "sine=frequency=$((300 + 60 * n)):duration=75" \
        -ac 2 -ar 44100 -b:a 192k "$music/Artist $n - Title $n.mp3"
done
long_tone=$work/long-tone.mp3
ffmpeg -hide_banner -loglevel error -f lavfi -i "sine=frequency=440:duration=$((seconds + 60))" \
    -ac 2 -ar 44100 -b:a 192k "$long_tone"

start_sound_server program
start_sound_server playbin

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
unset DJZUZU_AUDIO_SINK

# The program with a store of its own; a transition about every 54 s. Play is
# clicked as a user does: the button's centre sits at (92, 249).
XDG_CONFIG_HOME=$work/config "$build/bench/bench_prepare" --song-end 60 "$music" >&2
XDG_CONFIG_HOME=$work/config with_server program "$program" >"$work/program.log" 2>&1 &
pids+=($!)
window=""
for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name "$controller_title" 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { log "the controller did not show"; cat "$work/program.log" >&2; exit 1; }
sleep 1
xdotool mousemove --window "$window" 92 249 click 1

with_server playbin gst-launch-1.0 -q playbin "uri=file://$long_tone" \
    video-sink="fakesink sync=true" >/dev/null 2>&1 &
pids+=($!)
sleep 2

busy=()
for _ in $(seq "$busy_loops"); do
    yes >/dev/null &
    busy+=($!)
    pids+=($!)
done
log "recording ${seconds} s beside $busy_loops busy loops (load before: $(cut -d' ' -f1-3 /proc/loadavg))"
record program &
recording_program=$!
record playbin &
recording_playbin=$!
wait "$recording_program" "$recording_playbin"
log "load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
for pid in "${busy[@]}"; do kill "$pid"; done

for name in program playbin; do
    printf '%-8s ' "$name"
    "$build/bench/bench_silences" $rate 2 "$work/$name.raw" | tail -1
done
for name in program playbin; do
    "$build/bench/bench_silences" $rate 2 "$work/$name.raw" | sed '$d' | sed "s/^/  $name: /"
done
