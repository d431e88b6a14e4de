#!/usr/bin/env bash
# A smoke run of the built program as a person meets it: installed into a
# temporary prefix, started as a separate process on a virtual X display (no
# window manager, no sound device) with a home of its own.
#   1. A first start shows the operating-system console, and nothing else.
#   2. A later start (the store seeded as a finished first start leaves it)
#      shows the stage and the controller; PLAY starts a track, SAVE keeps the
#      queue as a mix in the user's own folder (an installed copy's folder is
#      not the user's to write to).
#   3. The controller's close button ends the program within a few seconds.
# The installed desktop entry and software-centre metadata must pass their
# validators. There is no session bus: the program runs as ever and says
# nothing of it.
# Every step's screenshot must show something: they are kept in
# <build-dir>/smoke-shots to look at.
#
# Usage: tools/smoke.sh [build-dir]    (default: build)
# Needs Xvfb, xdotool, ImageMagick, ffmpeg, desktop-file-validate and
# appstreamcli; the build needs the tests on
# (for djzuzu_seed_store).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shots="$build/smoke-shots"
work=$(mktemp -d)
started=$(date +%s.%N)
xvfb_pid=""
program_pid=""

cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "smoke: FAILED: $*" >&2
    [ -f "$work/program.log" ] && sed 's/^/  program: /' "$work/program.log" >&2
    exit 1
}
say() { echo "smoke: $*"; }

for tool in Xvfb xdotool import convert ffmpeg desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done
[ -x "$build/djzuzu_seed_store" ] || fail "$build/djzuzu_seed_store is missing (build with the tests)"

# The program installed as a user would have it.
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
program="$prefix/bin/djzuzu"
for installed in bin/djzuzu share/djzuzu/DJGraphics/controller.qml share/djzuzu/DJWords/siren.wav \
    share/djzuzu/Mixes share/applications/djzuzu.desktop share/icons/hicolor/256x256/apps/djzuzu.png \
    share/metainfo/io.github.djzuzu.djzuzu.metainfo.xml; do
    [ -e "$prefix/$installed" ] || fail "cmake --install left out $installed"
done
desktop-file-validate "$prefix/share/applications/djzuzu.desktop" ||
    fail "the desktop entry does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/io.github.djzuzu.djzuzu.metainfo.xml" ||
    fail "the software-centre metadata does not validate"
say "the desktop entry and the software-centre metadata validate"

# A home of its own, no audio device, the real X platform.
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache" XDG_RUNTIME_DIR="$work/runtime"
export GST_REGISTRY="$build/smoke-gstreamer-registry.bin"
export DJZUZU_AUDIO_SINK=null QT_QPA_PLATFORM=xcb
# A bus address where no bus is: never the desktop's own, and no fallback.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
unset WAYLAND_DISPLAY SESSION_MANAGER
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
rm -rf "$shots" && mkdir -p "$shots"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"

# Window titles as the desktop sees them: each window's caption and nothing
# more.
console='^DJ Zuzu - Console$'
controller='^DJ Zuzu 1\.0 - Vantrel$'
stage='^DJ Zuzu$'

# Nothing yet is no failure: xdotool says so by its exit status, which the
# callers wait out.
find_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }

wait_for_window() {
    local window=""
    for _ in $(seq 300); do
        window=$(find_window "$1")
        [ -n "$window" ] && { echo "$window"; return 0; }
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended while waiting for '$1'"
        sleep 0.1
    done
    fail "no window '$1' after 30 s"
}

# shot NAME [WINDOW]: a screenshot that must not be one flat colour.
shot() {
    local file="$shots/$1.png" deviation
    import -window "${2:-root}" "$file"
    deviation=$(convert "$file" -format '%[fx:standard_deviation]' info:)
    awk -v d="$deviation" 'BEGIN { exit !(d > 0.03) }' || fail "$1.png is blank (deviation $deviation)"
    say "$1.png shows something (deviation $deviation)"
}

# click WINDOW X Y: a click at a point of a window.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# The controller's face buttons, in the window's coordinates: the face lies
# 4 pixels in and 22 down (the old window frame), its buttons where
# DJGraphics/controller.qml puts them.
play_button=(92 249)
lists_button=(532 242)
save_button=(332 210)
close_button=(755 242)

start_program() {
    "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
}

# 1. First start.
start_program
window=$(wait_for_window "$console")
sleep 1
[ -z "$(find_window "$controller")" ] || fail "the controller shows at a first start"
shot first-start-console "$window"
[ -f "$XDG_CONFIG_HOME/DJZuzu/settings.db" ] || fail "no settings store in $XDG_CONFIG_HOME/DJZuzu"
kill "$program_pid" && wait "$program_pid" 2>/dev/null || true
program_pid=""

# 2. A later start, with music chosen.
music="$work/music/Rock"
mkdir -p "$music"
ffmpeg -hide_banner -loglevel error -f lavfi -i "sine=frequency=440:duration=60" -ac 2 \
    "$music/Neon Comets - Night Drive.mp3"
user_mixes="$XDG_DATA_HOME/DJZuzu/Mixes"
"$build/djzuzu_seed_store" "$user_mixes" "$music"
start_program
window=$(wait_for_window "$controller")
wait_for_window "$stage" >/dev/null
[ -z "$(find_window "$console")" ] || fail "a console shows at a later start"
sleep 2
shot later-start-stage-and-controller
click "$window" "${play_button[@]}"
sleep 3
shot playing
kill -0 "$program_pid" 2>/dev/null || fail "the program ended after PLAY"

# The lists lie under the stage until the controller comes to the front.
click "$window" "${lists_button[@]}"
xdotool windowraise "$window"
sleep 1
click "$window" "${save_button[@]}"
wait_for_window '^Playlist' >/dev/null
xdotool type --delay 20 "Smoke"
xdotool key Return
for _ in $(seq 50); do [ -f "$user_mixes/Smoke.pla" ] && break; sleep 0.1; done
[ -f "$user_mixes/Smoke.pla" ] || fail "the mix was not saved in $user_mixes"
grep -q "Night Drive" "$user_mixes/Smoke.pla" || fail "the saved mix lacks the queued track"
shot lists-after-save
[ -z "$(ls -A "$prefix/share/djzuzu/Mixes")" ] || fail "the installed copy wrote into its own folder"

# 3. Close.
kill -0 "$program_pid" 2>/dev/null || fail "the program ended before Close"
click "$window" "${close_button[@]}"
closed=$(date +%s.%N)
for _ in $(seq 200); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$program_pid" 2>/dev/null && fail "the program still runs 10 s after Close"
status=0
wait "$program_pid" || status=$?
program_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
! grep -qiE 'd-?bus|desktopbus' "$work/program.log" || fail "the program spoke of the missing session bus"
ended=$(date +%s.%N)

say "ended $(awk -v a="$closed" -v b="$ended" 'BEGIN { printf "%.1f", b - a }') s after Close;" \
    "whole smoke run $(awk -v a="$started" -v b="$ended" 'BEGIN { printf "%.1f", b - a }') s;" \
    "screenshots in $shots"
echo "smoke: 1 passed, 0 failed"
