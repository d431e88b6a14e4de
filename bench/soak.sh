#!/usr/bin/env bash
# A long party on real decks: the whole program plays 4-minute tracks, two of
# them videos, into a PulseAudio server of its own (a null sink), and every
# minute prints its resident memory, its peak so far and what it is playing.
# Memory that grows with each track or video loaded shows here as a slope.
#
#   bench/soak.sh [MINUTES]      (30 by default)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
minutes=${1:-30}
work=$(mktemp -d /tmp/djzuzu-soak.XXXXXX)
# shellcheck source=bench/whole_program.sh
source "$root/bench/whole_program.sh"
trap cleanup EXIT

need_tools Xvfb xdotool ffmpeg pulseaudio pactl
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target djzuzu bench_prepare >/dev/null

log "making media"
music=$work/music/Party
mkdir -p "$music"
for n in 1 2 3 4 5 6; do
    make_tone "$music/Artist $n - Title $n.mp3" 240 $((300 + 70 * n))
done
for n in 1 2; do
    make_clip "$music/Artist $n - Clip $n.mpg" 240 $((500 + 100 * n))
done
XDG_CONFIG_HOME=$work/config "$build/bench/bench_prepare" "$music" >&2

start_display
start_sound_server program
mapfile -t program_sound < <(server_env program)
unset DJZUZU_AUDIO_SINK
start_program "$work/config" "${program_sound[@]}"
click_play

printf '| %6s | %8s | %9s | %s |\n' minute "RSS MB" "peak MB" playing
printf '| %6s | %8s | %9s | %s |\n' ------ -------- --------- -------
for minute in $(seq 0 "$minutes"); do
    [ "$minute" -eq 0 ] || sleep 60
    kill -0 "$program_pid" 2>/dev/null || { log "the program ended"; tail "$work/program.log" >&2; exit 1; }
    printf '| %6s | %8s | %9s | %s |\n' "$minute" "$(rss_mb "$program_pid")" \
        "$(peak_rss_mb "$program_pid")" "$(open_media "$program_pid" | paste -sd, -)"
done
