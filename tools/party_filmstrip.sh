#!/usr/bin/env bash
# Films a party of music, video, music, video, video as the stage shows it on
# an X server with a window manager, and writes the filmstrip, one picture at
# every placement of the videos and as the screen opens and closes, to
# docs/screenshots/party-filmstrip.png. The run is the test
# test_video_on_stage, which checks every picture it takes.
# Usage: tools/party_filmstrip.sh [build-dir]    (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
strip="$root/docs/screenshots/party-filmstrip.png"

cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j2 --target test_video_on_stage

export DJZUZU_AUDIO_SINK=null
DJZUZU_PARTY_FILMSTRIP="$strip" \
    "$root/tests/xserver/on_virtual_display.sh" --window-manager "$build/tests/test_video_on_stage"

# Keep the committed picture small.
convert "$strip" -strip "$strip"
echo "party_filmstrip: wrote $strip"
