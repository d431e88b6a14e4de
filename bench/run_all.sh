#!/usr/bin/env bash
# Builds the benchmarks (Release, build dir build-bench), measures the whole
# program against its goals and prints one table, then runs the in-process
# benchmarks of the library, the store, the chooser and the voices.
#
# The program runs as a user runs it: under an X server of its own, its sound
# going to a PulseAudio server of its own, Play clicked on the controller.
# Beside it, in the same minute, a bare `gst-launch-1.0 playbin` plays one of
# the same files into a second sound server (a video's pictures decoded, in
# time, to a null sink: this machine has no plain X video sink). Costs are CPU
# time of each process (user + sys, all threads, from /proc), which another
# build on the machine disturbs far less than wall time. Each figure is the
# median of BENCH_ROUNDS rounds; a ratio is the median of the rounds' ratios,
# each from one minute.
#
#   bench/run_all.sh      BENCH_SECONDS=60 (each window), BENCH_ROUNDS=3,
#                         BENCH_GOALS_ONLY=1 skips the library benchmarks,
#                         BUILD_DIR=path measures another build,
#                         BENCH_STARTUP_ONLY=1 measures only start-up, over
#                         BENCH_STARTS=9 starts, and with BENCH_BASELINE=dir
#                         (a copy of another build's program and folders)
#                         starts that one in turn with this one
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
seconds=${BENCH_SECONDS:-60}
rounds=${BENCH_ROUNDS:-3}
work=$(mktemp -d /tmp/djzuzu-bench.XXXXXX)
# shellcheck source=bench/whole_program.sh
source "$root/bench/whole_program.sh"
trap cleanup EXIT

need_tools Xvfb xdotool xev stdbuf ffmpeg gst-launch-1.0 pulseaudio pactl python3
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
startup_only=${BENCH_STARTUP_ONLY:-}
if [ -n "$startup_only" ]; then
    cmake --build "$build" -j2 --target djzuzu bench_prepare >/dev/null
else
    cmake --build "$build" -j2 --target djzuzu bench_prepare bench_tick bench_transition \
        bench_library bench_music_library bench_store bench_chooser bench_voices >/dev/null
fi

start_display
start_sound_server program
start_sound_server playbin
mapfile -t program_sound < <(server_env program)
mapfile -t playbin_sound < <(server_env playbin)
unset DJZUZU_AUDIO_SINK

# --- media -----------------------------------------------------------------
# Tones and clips outlast a measuring window, so the bare playbin plays on.
long=$((seconds + 30))
music=$work/music
mkdir -p "$music/Party" "$music/Videos" "$music/Many"
log "making media"
for n in 1 2 3 4 5 6; do
    make_tone "$music/Party/Artist $n - Title $n.mp3" "$long" $((300 + 70 * n))
done
for n in 1 2; do
    make_clip "$music/Videos/Artist $n - Clip $n.mpg" "$long" $((500 + 100 * n))
done
mp3=$music/Party/Artist\ 1\ -\ Title\ 1.mp3
mpg=$music/Videos/Artist\ 1\ -\ Clip\ 1.mpg
# A fade every 10 s among the tones, every 20 s between the clips.
XDG_CONFIG_HOME=$work/config-party "$build/bench/bench_prepare" --song-end 11 "$music/Party" >&2
XDG_CONFIG_HOME=$work/config-video "$build/bench/bench_prepare" --song-end 22 "$music/Videos" >&2

# 100 locations of 200 files each, hard links to one real track.
python3 - "$mp3" "$music/Many" <<'PYTHON'
import os, sys
track, many = sys.argv[1:]
for n in range(1, 101):
    folder = f"{many}/Genre {n:03}"
    os.makedirs(folder)
    for f in range(1, 201):
        os.link(track, f"{folder}/Artist {n:03} - Title {f:03}.mp3")
PYTHON
XDG_CONFIG_HOME=$work/config-many "$build/bench/bench_prepare" "$music/Many"/* >&2

# --- one figure per line: NAME ROUND VALUE -------------------------------------
results=$work/results
record() { printf '%s %s %s\n' "$1" "$round" "$2" >>"$results"; }

# The program playing beside a bare playbin for $seconds: records
# PREFIX_cpu (and its GUI, pool and other threads' shares), PREFIX_wakeups,
# PREFIX_rss and the same for the playbin, and the X server's CPU.
side_by_side() {
    local prefix=$1 gst=$2 p0 g0 x0 pw0 gw0 p1 g1 x1 pw1 gw1 t0 t1
    p0=$(cpu_ticks "$program_pid") g0=$(cpu_ticks "$gst") x0=$(cpu_ticks "$xvfb_pid")
    pw0=$(wakeups "$program_pid") gw0=$(wakeups "$gst")
    read -ra t0 < <(thread_ticks "$program_pid")
    sleep "$seconds"
    p1=$(cpu_ticks "$program_pid") g1=$(cpu_ticks "$gst") x1=$(cpu_ticks "$xvfb_pid")
    pw1=$(wakeups "$program_pid") gw1=$(wakeups "$gst")
    read -ra t1 < <(thread_ticks "$program_pid")
    record "${prefix}_cpu" "$(percent $((p1 - p0)) "$seconds")"
    record "${prefix}_gui_cpu" "$(percent $((t1[0] - t0[0])) "$seconds")"
    record "${prefix}_pool_cpu" "$(percent $((t1[1] - t0[1])) "$seconds")"
    record "${prefix}_other_cpu" \
        "$(percent $((p1 - p0 - (t1[0] - t0[0]) - (t1[1] - t0[1]))) "$seconds")"
    record "${prefix}_gst_cpu" "$(percent $((g1 - g0)) "$seconds")"
    record "${prefix}_x_cpu" "$(percent $((x1 - x0)) "$seconds")"
    record "${prefix}_wakeups" "$(per_second $((pw1 - pw0)) "$seconds")"
    record "${prefix}_gst_wakeups" "$(per_second $((gw1 - gw0)) "$seconds")"
    record "${prefix}_rss" "$(peak_rss_mb "$program_pid")"
    record "${prefix}_gst_rss" "$(peak_rss_mb "$gst")"
}

start_playbin() {
    env "${playbin_sound[@]}" gst-launch-1.0 -q playbin "uri=file://$1" \
        video-sink="fakesink sync=true" >/dev/null 2>&1 &
    gst_pid=$!
    pids+=("$gst_pid")
}

stop_playbin() {
    kill "$gst_pid" 2>/dev/null || true
    wait "$gst_pid" 2>/dev/null || true
}

# Milliseconds from starting the program (of BUILD, $build when not given) to
# its stage and controller mapped on the X server, told by the server's map
# events, each stamped as it comes (nothing polls meanwhile, and looking up the
# windows delays no stamp).
time_start_up() {
    local start stamp line
    start=$EPOCHREALTIME
    start_for_timing "${1:-$build}"
    while read -r -t 30 -u "$map_events" stamp line; do
        [[ $line == MapNotify* ]] || continue
        awk -v s="$start" -v t="$stamp" 'BEGIN {exit !(t > s)}' || continue
        if both_windows_mapped; then
            stop_program
            awk -v s="$start" -v t="$stamp" 'BEGIN {printf "%.0f\n", (t - s) * 1000}'
            return 0
        fi
    done
    log "no stage and controller after 30 s"
    exit 1
}

# Milliseconds of CPU time (all threads) the program of BUILD spends until its
# stage and controller are mapped, a figure that other work on the machine
# disturbs far less than the wall time. The program is stopped at each map
# while its windows are looked up, so this start's wall time means nothing.
start_up_cpu() {
    local stamp line
    start_for_timing "${1:-$build}"
    while read -r -t 30 -u "$map_events" stamp line; do
        [[ $line == MapNotify* ]] || continue
        kill -STOP "$program_pid"
        if both_windows_mapped; then
            awk -v t="$(cpu_ticks "$program_pid")" -v c="$clock_ticks" \
                'BEGIN {printf "%.0f\n", 1000 * t / c}'
            kill -CONT "$program_pid"
            stop_program
            return 0
        fi
        kill -CONT "$program_pid"
    done
    log "no stage and controller after 30 s"
    exit 1
}

start_for_timing() {
    env XDG_CONFIG_HOME="$work/config-many" "${program_sound[@]}" "$1/djzuzu" >/dev/null 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
}

both_windows_mapped() {
    [ -n "$(window_of "$controller_title")" ] && [ -n "$(window_of "$stage_title")" ]
}

mkfifo "$work/map-events"
stdbuf -oL xev -root -event substructure 2>/dev/null |
    while IFS= read -r line; do printf '%s %s\n' "$EPOCHREALTIME" "$line"; done >"$work/map-events" &
pids+=($!)
exec {map_events}<"$work/map-events"
# xev shows nothing when it is ready: give it a moment before the first start.
sleep 1

in_process() {
    local bench=$1 figure=$2
    shift 2
    "$build/bench/$bench" "$@" 2>/dev/null | awk -F'|' -v f="$figure" 'index($2, f) {gsub(/ /, "", $3); print $3}'
}

# Start-up alone: this build and, in turn with it, the baseline's.
if [ -n "$startup_only" ]; then
    builds=("$build" ${BENCH_BASELINE:+"$BENCH_BASELINE"})
    for program in "${builds[@]}"; do time_start_up "$program" >/dev/null; done
    for start in $(seq "${BENCH_STARTS:-9}"); do
        log "start $start"
        for program in "${builds[@]}"; do
            printf '%s wall %s\n' "$program" "$(time_start_up "$program")" >>"$work/starts"
            printf '%s cpu %s\n' "$program" "$(start_up_cpu "$program")" >>"$work/starts"
        done
    done
    python3 - "$work/starts" <<'PYTHON'
import statistics, sys
from collections import defaultdict
found = defaultdict(list)
for line in open(sys.argv[1]):
    program, figure, value = line.split()
    found[(program, figure)].append(int(value))
print("\n## start to stage and controller mapped, warm, with 100 locations of 200 files\n")
for (program, figure), values in found.items():
    unit = "ms of wall time" if figure == "wall" else "ms of CPU time"
    print(f"{program}: median {statistics.median(values):g} {unit} ({' '.join(map(str, values))})")
PYTHON
    exit 0
fi

for round in $(seq "$rounds"); do
    log "round $round of $rounds: the stage before Play, then a party of tones"
    start_program "$work/config-party" "${program_sound[@]}"
    # Let start-up's last paints and loads settle before measuring.
    sleep 3
    i0=$(cpu_ticks "$program_pid") iw0=$(wakeups "$program_pid") ix0=$(cpu_ticks "$xvfb_pid")
    sleep "$seconds"
    i1=$(cpu_ticks "$program_pid") iw1=$(wakeups "$program_pid") ix1=$(cpu_ticks "$xvfb_pid")
    record idle_cpu "$(percent $((i1 - i0)) "$seconds")"
    record idle_wakeups "$(per_second $((iw1 - iw0)) "$seconds")"
    record idle_x_cpu "$(percent $((ix1 - ix0)) "$seconds")"
    start_playbin "$mp3"
    click_play
    sleep 2
    side_by_side party "$gst_pid"
    stop_playbin
    stop_program

    log "round $round: a party of videos"
    start_program "$work/config-video" "${program_sound[@]}"
    start_playbin "$mpg"
    click_play
    sleep 2
    side_by_side video "$gst_pid"
    stop_playbin
    stop_program

    log "round $round: start-up with 100 locations of 200 files"
    # The first start fills the caches; the measured one is warm.
    [ "$round" -gt 1 ] || time_start_up >/dev/null
    record startup "$(time_start_up)"

    log "round $round: the tick and the transitions in-process"
    record tick_p99 "$(in_process bench_tick "99th percentile" "$seconds")"
    record tick_rate "$(in_process bench_tick "ticks a second achieved" "$seconds")"
    record transition_p99 "$(in_process bench_transition "sounding, p99")"
done

python3 - "$results" "$rounds" <<'PYTHON'
import statistics, sys
from collections import defaultdict

path, rounds = sys.argv[1], int(sys.argv[2])
values = defaultdict(dict)
for line in open(path):
    name, round_, value = line.split()
    values[name][int(round_)] = float(value)

def median(name):
    found = list(values[name].values())
    return statistics.median(found) if found else float("nan")

def ratio(name, floor):
    both = [values[name][r] / values[floor][r] for r in values[name]
            if values[floor].get(r, 0) > 0]
    return statistics.median(both) if both else float("nan")

def rounds_of(name):
    return " ".join(f"{values[name][r]:g}" for r in sorted(values[name]))

rows = []
def row(figure, name, unit, target="", floor=None, met=None, ratio_value=None):
    program = median(name)
    floor_text = f"{median(floor):.1f}" if floor else "-"
    if ratio_value is None and floor:
        ratio_value = ratio(name, floor)
    ratio_text = f"{ratio_value:.2f}x" if ratio_value is not None else "-"
    verdict = "" if met is None else ("met" if met(program, ratio_value) else "NOT MET")
    rows.append((figure, target, f"{program:.1f} {unit}", floor_text, ratio_text,
                 rounds_of(name), verdict))

print(f"\n## goals: the whole program beside a bare playbin, median of {rounds} rounds\n")
row("1. CPU, party of tones crossfading, stage animating", "party_cpu", "%",
    "<= 2.5x playbin", "party_gst_cpu", lambda p, r: r <= 2.5)
row("   of which the GUI thread (painting, the tick)", "party_gui_cpu", "%", "",
    "party_gst_cpu")
row("   of which the painter's helper thread", "party_pool_cpu", "%")
row("   of which the other threads (sound, decoding)", "party_other_cpu", "%", "",
    "party_gst_cpu")
row("2. CPU, the stage animating before the first Play", "idle_cpu", "%",
    "<= 3 %", "party_gst_cpu", lambda p, r: p <= 3)
row("3. peak RSS, party of videos (30 minutes: soak.sh)", "video_rss", "MB",
    "<= 100 MB", "video_gst_rss", lambda p, r: p <= 100)
row("   peak RSS, party of tones", "party_rss", "MB", "<= 100 MB", "party_gst_rss",
    lambda p, r: p <= 100)
row("4. start to stage and controller mapped, warm", "startup", "ms", "<= 200 ms",
    met=lambda p, r: p <= 200)
row("5. ticks a second", "tick_rate", "Hz", "64 +- 2 %",
    met=lambda p, r: abs(p / 64 - 1) <= 0.02)
row("   tick's own work, p99", "tick_p99", "ms", "< 2 ms", met=lambda p, r: p < 2)
row("   fade-point tick to the new deck sounding, p99", "transition_p99", "ms", "< 50 ms",
    met=lambda p, r: p < 50)
row("CPU, party of videos (playbin decodes the pictures)", "video_cpu", "%", "", "video_gst_cpu")
row("wake-ups a second, party of tones", "party_wakeups", "/s", "", "party_gst_wakeups")
row("wake-ups a second, party of videos", "video_wakeups", "/s", "", "video_gst_wakeups")
row("wake-ups a second, before the first Play", "idle_wakeups", "/s")
row("X server's CPU, party of tones (its painting)", "party_x_cpu", "%")
row("X server's CPU, before the first Play", "idle_x_cpu", "%")

header = ("figure", "target", "program", "playbin", "ratio", "rounds", "")
widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
for r in [header, tuple("-" * w for w in widths)] + rows:
    print("| " + " | ".join(str(c).ljust(w) for c, w in zip(r, widths)) + " |")
PYTHON

[ "${BENCH_GOALS_ONLY:-0}" = 1 ] && exit 0
for bench in bench_library bench_music_library bench_store bench_chooser bench_voices; do
    printf '\n## %s\n' "$bench"
    case $bench in
        bench_voices) "$build/bench/$bench" "$seconds" 2>/dev/null ;;
        *) "$build/bench/$bench" 2>/dev/null ;;
    esac
done
