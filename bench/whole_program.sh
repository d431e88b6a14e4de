# shellcheck shell=bash
# shellcheck disable=SC2034,SC2154 # work and build are the caller's, xvfb_pid is for it
# Helpers for the benchmarks that run the whole program as a user does:
# sourced by run_all.sh and soak.sh. The caller sets $work (a
# folder of its own) and $build, and calls cleanup on exit.
#
# Every process started here is remembered in pids and ended by cleanup.

pids=()
export controller_title='^DJ Zuzu 1\.0 - Vantrel' stage_title='^DJ Zuzu$'

log() { printf '%s\n' "$*" >&2; }

cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}

need_tools() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { log "missing: $tool"; exit 1; }
    done
}

# An X server of its own: Xvfb picks a free display number and tells it.
start_display() {
    mkfifo "$work/display"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -dpi 96 -nolisten tcp 3>"$work/display" \
        2>"$work/xvfb.log" &
    pids+=($!)
    xvfb_pid=$!
    local number
    read -r number <"$work/display" || true
    [ -n "${number:-}" ] || { log "Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }
    export DISPLAY=":$number" QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
}

# shellcheck source=bench/sound_servers.sh
source "$(dirname "${BASH_SOURCE[0]}")/sound_servers.sh"


# --- what a process costs ----------------------------------------------------
# All from /proc: user+sys CPU of every thread, in clock ticks; resident and
# peak resident memory in MB; wake-ups as the voluntary context switches of
# every thread (each one a thread that slept and was woken).
clock_ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# thread_ticks PID: the CPU ticks of the GUI thread and of Qt's pool threads
# (the painter's helper). Both last while the stage animates, so the process's
# ticks less theirs are those of all other threads, those that ended included.
thread_ticks() {
    local task gui=0 pool=0 ticks
    for task in /proc/"$1"/task/*; do
        ticks=$(awk '{print $14 + $15}' "$task/stat" 2>/dev/null) || continue
        if [ "${task##*/}" = "$1" ]; then
            gui=$((gui + ticks))
        elif [ "$(cat "$task/comm" 2>/dev/null)" = "Thread (pooled)" ]; then
            pool=$((pool + ticks))
        fi
    done
    echo "$gui $pool"
}
rss_mb() { awk '/^VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
peak_rss_mb() { awk '/^VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
wakeups() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ {n += $2} END {print n + 0}'; }
# percent TICKS SECONDS: CPU ticks as percent of one core.
percent() { awk -v t="$1" -v c="$clock_ticks" -v s="$2" 'BEGIN {printf "%.2f", 100 * t / c / s}'; }
per_second() { awk -v n="$1" -v s="$2" 'BEGIN {printf "%.0f", n / s}'; }

# --- the program -------------------------------------------------------------
window_of() { { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; } | head -1; }

# start_program CONFIG [NAME=VALUE...]: the program with the settings store
# under CONFIG and that environment, its output in $work/program.log; sets
# program_pid and waits until the controller shows.
start_program() {
    local config=$1 window=""
    shift
    env XDG_CONFIG_HOME="$config" "$@" "$build/djzuzu" >>"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    for _ in $(seq 300); do
        window=$(window_of "$controller_title")
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { log "the controller did not show"; tail "$work/program.log" >&2; exit 1; }
    for _ in $(seq 100); do
        [ -n "$(window_of "$stage_title")" ] && break
        sleep 0.1
    done
    # Start-up goes on a little after the windows show; a click before its
    # end is lost.
    sleep 1
}

# Clicks the controller's Play as a user does (the button's centre sits at
# (92, 249) in the window) and checks that a track was opened. The window is
# looked up again: start-up may have made its native window anew.
click_play() {
    xdotool mousemove --window "$(window_of "$controller_title")" 92 249 click 1
    for _ in $(seq 50); do
        [ -n "$(open_media "$program_pid")" ] && return 0
        sleep 0.1
    done
    log "Play did not start the music"
    exit 1
}

stop_program() {
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
}

# The media files a process has open, by name.
open_media() {
    ls -l "/proc/$1/fd" 2>/dev/null | sed -n -E 's#.*/([^/]*\.(mp3|mpg))$#\1#p' | sort -u
}

# make_tone PATH SECONDS HERTZ and make_clip PATH SECONDS HERTZ: an MP3 tone
# and an MPEG-1 video of a moving test picture with a tone.
make_tone() {
    ffmpeg -hide_banner -loglevel error -f lavfi -i "sine=frequency=$3:duration=$2" \
        -ac 2 -ar 44100 -b:a 192k "$1"
}
make_clip() {
    ffmpeg -hide_banner -loglevel error -f lavfi -i "testsrc2=size=640x480:rate=25:duration=$2" \
        -f lavfi -i "sine=frequency=$3:duration=$2" \
        -c:v mpeg1video -b:v 2500k -c:a mp2 -b:a 192k -f mpeg "$1"
}
