# shellcheck shell=bash
# shellcheck disable=SC2154 # work, pids and log are the caller's
# Private PulseAudio servers for the benchmark scripts, sourced by them. The
# script sets $work (a folder for the servers), the array pids (what to kill
# at the end) and log() before it starts a server.

# A PulseAudio server of its own in $work/NAME, whose default sink "out" is a
# null sink on the system clock at 48 kHz. A 20 ms loopback keeps reading its
# monitor: an unwatched null sink renders seconds ahead.
start_sound_server() {
    local dir=$work/$1
    mkdir -m 700 "$dir"
    printf 'autospawn = no\n' >"$dir/client.conf"
    cat >"$dir/server.pa" <<PA
load-module module-null-sink sink_name=out rate=48000 channels=2
load-module module-null-sink sink_name=discard
load-module module-loopback source=out.monitor sink=discard latency_msec=20
load-module module-native-protocol-unix socket=$dir/native auth-anonymous=1 auth-cookie-enabled=0
set-default-sink out
PA
    HOME=$dir XDG_RUNTIME_DIR=$dir PULSE_RUNTIME_PATH=$dir/pulse PULSE_STATE_PATH=$dir/state \
        pulseaudio -n -F "$dir/server.pa" --daemonize=no --use-pid-file=no --system=no \
        --realtime=no --high-priority=no --exit-idle-time=-1 --disallow-exit \
        --log-target=stderr </dev/null >"$dir/pulseaudio.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        with_server "$1" pactl info >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    log "the sound server $1 did not start: $(cat "$dir/pulseaudio.log")"
    exit 1
}

# The environment of a client of the server NAME, one setting a line, for
# env(1): a process started as `env "${settings[@]}" COMMAND &` is $! itself.
server_env() {
    local dir=$work/$1
    printf '%s\n' "XDG_RUNTIME_DIR=$dir" "PULSE_SERVER=unix:$dir/native" \
        "PULSE_CLIENTCONFIG=$dir/client.conf"
}

# with_server NAME COMMAND...: runs COMMAND as a client of that server.
with_server() {
    local settings
    mapfile -t settings < <(server_env "$1")
    shift
    env "${settings[@]}" "$@"
}
