#!/usr/bin/env bash
# Builds the benchmarks (Release, build dir build-bench), runs them all and
# prints one table. The whole program plays under Xvfb with a null audio sink;
# its cost is set beside gst-launch-1.0 and mpv playing the same file (the
# floors: mpv is installed here if missing, as a benchmark peer only).
#
#   bench/run_all.sh            (BENCH_SECONDS=60 by default)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-bench
seconds=${BENCH_SECONDS:-60}
controller_title='DJ Zuzu 1.0 - Vantrel'
stage_title='^DJ Zuzu$'

log() { printf '%s\n' "$*" >&2; }

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target djzuzu bench_prepare bench_tick bench_transition \
    bench_library bench_music_library bench_store bench_chooser bench_voices >/dev/null
for tool in Xvfb xdotool ffmpeg gst-launch-1.0; do
    command -v "$tool" >/dev/null || { log "missing: $tool"; exit 1; }
done
if ! command -v mpv >/dev/null; then
    log "installing mpv (benchmark peer only)"
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get install -y -qq mpv >/dev/null
fi

work=$(mktemp -d /tmp/djzuzu-bench.XXXXXX)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

display=:$((100 + RANDOM % 400))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
export DJZUZU_AUDIO_SINK=null
export QT_QPA_PLATFORM=xcb
sleep 1

# --- media -----------------------------------------------------------------
music=$work/music
mkdir -p "$music/Party" "$music/Videos" "$music/Many"
log "making media"
for n in 1 2 3 4 5 6; do
    ffmpeg -hide_banner -loglevel error -f lavfi -i "sine=frequency=$((300 + 70 * n)):duration=70" \
        -ac 2 -ar 44100 -b:a 192k "$music/Party/Artist $n - Title $n.mp3"
done
for n in 1 2; do
    ffmpeg -hide_banner -loglevel error -f lavfi -i "testsrc2=size=640x480:rate=25:duration=70" \
        -f lavfi -i "sine=frequency=$((500 + 100 * n)):duration=70" \
        -c:v mpeg1video -b:v 2500k -c:a mp2 -b:a 192k -f mpeg "$music/Videos/Artist $n - Clip $n.mpg"
done
mp3=$music/Party/Artist\ 1\ -\ Title\ 1.mp3
mpg=$music/Videos/Artist\ 1\ -\ Clip\ 1.mpg

# --- measuring a process ----------------------------------------------------
clk=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
peak_rss_mb() { awk '/VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
# CPU (user+sys, % of one core) over the next $seconds s, then the peak RSS.
measure() {
    local pid=$1 before after
    before=$(cpu_ticks "$pid")
    sleep "$seconds"
    after=$(cpu_ticks "$pid")
    printf '%s %s\n' "$(awk -v t=$((after - before)) -v c="$clk" -v s="$seconds" \
        'BEGIN {printf "%.1f", 100 * t / c / s}')" "$(peak_rss_mb "$pid")"
}
floor() {
    local pid result
    "$@" >/dev/null 2>&1 &
    pid=$!
    pids+=("$pid")
    sleep 1
    result=$(measure "$pid")
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$result"
}
window_of() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1
}

# The whole program with its own store ($1) playing: click the controller's
# Play as a user does; the button's centre sits at (107, 249) in the window.
play_program() {
    local config=$1 pid wid result
    XDG_CONFIG_HOME=$config "$build/djzuzu" >"$work/program.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    for _ in $(seq 100); do wid=$(window_of "$controller_title"); [ -n "$wid" ] && break; sleep 0.1; done
    [ -n "$wid" ] || { log "the controller did not show"; kill "$pid"; exit 1; }
    sleep 1
    xdotool mousemove --window "$wid" 107 249 click 1
    sleep 2
    ls -l "/proc/$pid/fd" | grep -q -e '\.mp3$' -e '\.mpg$' ||
        { log "Play did not start the music"; kill "$pid"; exit 1; }
    result=$(measure "$pid")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo "$result"
}

rows=()
row() { rows+=("$(printf '| %-58s | %12s | %-6s |' "$1" "$2" "$3")"); printf '| %-58s | %12s | %-6s |\n' "$1" "$2" "$3" >&2; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "n/a"}'; }

# --- 1. playing cost ---------------------------------------------------------
log "playing cost, ${seconds} s each"
XDG_CONFIG_HOME=$work/config-party "$build/bench/bench_prepare" --song-end 11 "$music/Party" >&2
XDG_CONFIG_HOME=$work/config-video "$build/bench/bench_prepare" "$music/Videos" >&2
result=$(play_program "$work/config-party"); read -r party_cpu party_rss <<<"$result"
result=$(play_program "$work/config-video"); read -r video_cpu video_rss <<<"$result"
gst_sinks=(audio-sink="fakesink sync=true" video-sink="fakesink sync=true")
result=$(floor gst-launch-1.0 -q playbin "uri=file://$mp3" "${gst_sinks[@]}")
read -r gst_mp3_cpu gst_mp3_rss <<<"$result"
result=$(floor mpv --no-config --no-video --ao=null "$mp3"); read -r mpv_mp3_cpu mpv_mp3_rss <<<"$result"
result=$(floor gst-launch-1.0 -q playbin "uri=file://$mpg" "${gst_sinks[@]}")
read -r gst_mpg_cpu gst_mpg_rss <<<"$result"
result=$(floor mpv --no-config --no-video --ao=null "$mpg"); read -r mpv_mpg_cpu mpv_mpg_rss <<<"$result"

row "program crossfading MP3s: CPU (target < 25)" "$party_cpu" "%"
row "  floor gst-launch playbin, one MP3" "$gst_mp3_cpu" "%"
row "  floor mpv --no-video --ao=null, one MP3" "$mpv_mp3_cpu" "%"
row "  ratio to gst-launch" "$(ratio "$party_cpu" "$gst_mp3_cpu")" "x"
row "  ratio to mpv" "$(ratio "$party_cpu" "$mpv_mp3_cpu")" "x"
row "program crossfading MP3s: peak RSS (target < 150)" "$party_rss" "MB"
row "  floor gst-launch / mpv peak RSS" "$gst_mp3_rss / $mpv_mp3_rss" "MB"
row "program playing an MPG video: CPU (target < 45)" "$video_cpu" "%"
row "  floor gst-launch playbin, the MPG (picture decoded)" "$gst_mpg_cpu" "%"
row "  floor mpv --no-video --ao=null, the MPG" "$mpv_mpg_cpu" "%"
row "  ratio to gst-launch" "$(ratio "$video_cpu" "$gst_mpg_cpu")" "x"
row "  ratio to mpv" "$(ratio "$video_cpu" "$mpv_mpg_cpu")" "x"
row "program playing an MPG video: peak RSS (target < 150)" "$video_rss" "MB"
row "  floor gst-launch / mpv peak RSS" "$gst_mpg_rss / $mpv_mpg_rss" "MB"

# --- 4. start-up with 100 locations of 200 files ----------------------------
log "start-up with 100 locations x 200 files"
# Hard links to one real track: 20 000 names at no cost in space.
python3 - "$mp3" "$music/Many" <<'PYTHON'
import os, sys
track, many = sys.argv[1:]
for n in range(1, 101):
    folder = f"{many}/Genre {n:03}"
    os.makedirs(folder)
    for f in range(1, 201):
        os.link(track, f"{folder}/Artist {n:03} - Title {f:03}.mp3")
PYTHON
locations=("$music/Many"/*)
XDG_CONFIG_HOME=$work/config-many "$build/bench/bench_prepare" "${locations[@]}" >&2
startups=()
for run in 1 2 3 4 5 6; do
    start=$(date +%s%N)
    XDG_CONFIG_HOME=$work/config-many "$build/djzuzu" >/dev/null 2>&1 &
    pid=$!
    pids+=("$pid")
    until [ -n "$(window_of "$controller_title")" ] && [ -n "$(window_of "$stage_title")" ]; do
        [ $(($(date +%s%N) - start)) -lt 20000000000 ] || { log "no windows after 20 s"; exit 1; }
    done
    end=$(date +%s%N)
    kill "$pid"; wait "$pid" 2>/dev/null || true
    # The first run fills the caches; the others are warm.
    [ "$run" -gt 1 ] && startups+=($(((end - start) / 1000000)))
done
median=$(printf '%s\n' "${startups[@]}" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}')
row "start-up to stage and controller mapped, warm, median (< 500)" "$median" "ms"
row "  the warm runs" "${startups[*]}" "ms"

printf '\n## the whole program and its floors\n'
printf '| %-58s | %12s | %-6s |\n' figure value unit
printf '%s\n' "${rows[@]}"

# --- 2, 3, 5, 6, 7: the in-process benchmarks ----------------------------------
for bench in bench_tick bench_transition bench_library bench_music_library bench_store bench_chooser bench_voices; do
    printf '\n## %s\n' "$bench"
    case $bench in
        bench_tick | bench_voices) "$build/bench/$bench" "$seconds" 2>/dev/null ;;
        *) "$build/bench/$bench" 2>/dev/null ;;
    esac
done
