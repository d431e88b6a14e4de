#!/bin/sh
# Renders the project's screenshots (docs/screenshots/) and the pictures
# (DJGraphics/*.png) from the scenes, on a virtual X display.
# Usage: tools/screenshots.sh [build-dir]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}

cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j2 --target test_scene_shots

DJZUZU_SHOTS_DIR="$root/docs/screenshots" \
DJZUZU_PICTURES_DIR="$root/DJGraphics" \
QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
    "$build/tests/test_scene_shots" --gtest_filter='SceneShotsTest.StageMoments:SceneShotsTest.ControllerInEachOutline:SceneShotsTest.Pictures'

# Keep the committed pictures small.
for png in "$root"/docs/screenshots/*.png "$root"/DJGraphics/*.png; do
    convert "$png" -strip "$png"
done
