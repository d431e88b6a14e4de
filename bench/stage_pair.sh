#!/usr/bin/env bash
# Two builds of the program side by side in the same minutes, each under an
# X server of its own: the stage before the first Play, or with PLAY=1 a
# party of tones crossfading every 10 s into a null sink (with VIDEO=1 too, a
# party of two MPEG clips crossfading every 20 s). Prints each build's CPU
# (user + sys of all threads, % of one core), wake-ups a second and peak
# resident memory, round by round and their medians. The builds swap their order of start each round.
# On a machine shared with other work only such pairs tell whether a change
# made the stage lighter. Neither build is built here.
#
#   bench/stage_pair.sh BUILD_BEFORE BUILD_AFTER
#                       BENCH_SECONDS=40 (each round), BENCH_ROUNDS=4, PLAY=1,
#                       VIDEO=1
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -eq 2 ] || { echo "usage: $0 BUILD_BEFORE BUILD_AFTER" >&2; exit 2; }
before=$(cd "$1" && pwd) after=$(cd "$2" && pwd)
seconds=${BENCH_SECONDS:-40}
rounds=${BENCH_ROUNDS:-4}
work=$(mktemp -d /tmp/djzuzu-pair.XXXXXX)
# shellcheck source=bench/whole_program.sh
source "$root/bench/whole_program.sh"
trap cleanup EXIT

need_tools Xvfb xdotool ffmpeg
export DJZUZU_AUDIO_SINK=null QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

log "making media"
mkdir -p "$work/music"
song_end=11
for n in 1 2; do
    if [ "${VIDEO:-0}" = 1 ]; then
        make_clip "$work/music/Artist $n - Clip $n.mpg" $((seconds + 30)) $((500 + 100 * n))
        song_end=22
    else
        make_tone "$work/music/Artist $n - Title $n.mp3" $((seconds + 30)) $((300 + 70 * n))
    fi
done
XDG_CONFIG_HOME=$work/config "$after/bench/bench_prepare" --song-end "$song_end" "$work/music" >&2

# start_side BUILD: an X server of its own and the program on it, with a
# copy of the settings; sets side_pid and side_display once the controller
# shows (and, with PLAY=1, plays).
start_side() {
    local fifo number config window=""
    fifo=$(mktemp -u "$work/display.XXXXXX")
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -dpi 96 -nolisten tcp 3>"$fifo" \
        2>>"$work/xvfb.log" &
    pids+=($!)
    read -r number <"$fifo"
    side_display=:$number
    config=$work/config-$number
    cp -r "$work/config" "$config"
    DISPLAY=$side_display XDG_CONFIG_HOME=$config XDG_CACHE_HOME=$config/cache \
        "$1/djzuzu" >>"$work/program.log" 2>&1 &
    side_pid=$!
    pids+=("$side_pid")
    for _ in $(seq 300); do
        window=$(DISPLAY=$side_display window_of "$controller_title")
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { log "the controller did not show"; tail "$work/program.log" >&2; exit 1; }
    # Start-up goes on a little after the windows show; a click before its
    # end is lost.
    sleep 1
    [ "${PLAY:-0}" = 1 ] || return 0
    DISPLAY=$side_display xdotool mousemove --window "$window" 92 249 click 1
}

results=$work/results
printf '| round | %s | %s |\n' "before: CPU %, wake-ups/s, peak MB" "after: CPU %, wake-ups/s, peak MB"
printf '|---|---|---|\n'
for round in $(seq "$rounds"); do
    order=(before after)
    [ $((round % 2)) = 1 ] || order=(after before)
    declare -A pid=()
    for side in "${order[@]}"; do
        if [ "$side" = before ]; then start_side "$before"; else start_side "$after"; fi
        pid[$side]=$side_pid
    done
    # Let start-up's last paints and loads (and the first track) settle.
    sleep 3
    declare -A c0=() w0=()
    for side in before after; do
        c0[$side]=$(cpu_ticks "${pid[$side]}") w0[$side]=$(wakeups "${pid[$side]}")
    done
    sleep "$seconds"
    row=()
    for side in before after; do
        cpu=$(percent $(($(cpu_ticks "${pid[$side]}") - c0[$side])) "$seconds")
        woken=$(per_second $(($(wakeups "${pid[$side]}") - w0[$side])) "$seconds")
        peak=$(peak_rss_mb "${pid[$side]}")
        printf '%s %s %s %s\n' "$side" "$cpu" "$woken" "$peak" >>"$results"
        row+=("$cpu, $woken, $peak")
    done
    printf '| %s | %s | %s |\n' "$round" "${row[0]}" "${row[1]}"
    cleanup_round=("${pids[@]}")
    pids=()
    for p in "${cleanup_round[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${cleanup_round[@]}"; do wait "$p" 2>/dev/null || true; done
done

awk '
    { cpu[$1] = cpu[$1] " " $2; woken[$1] = woken[$1] " " $3; peak[$1] = peak[$1] " " $4 }
    function median(list,   n, v, i, j, t) {
        n = split(list, v, " ")
        for (i = 1; i <= n; i++)
            for (j = i + 1; j <= n; j++)
                if (v[j] + 0 < v[i] + 0) { t = v[i]; v[i] = v[j]; v[j] = t }
        return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    END {
        printf "| median | %.2f, %.0f, %.1f | %.2f, %.0f, %.1f |\n",
            median(cpu["before"]), median(woken["before"]), median(peak["before"]),
            median(cpu["after"]), median(woken["after"]), median(peak["after"])
    }' "$results"
