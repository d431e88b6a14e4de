#!/usr/bin/env bash
# Builds DJ Zuzu with its tests (installing what is missing) and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build-tests BUILD_TYPE=Debug
source tools/setup.sh
install_missing_packages
install_node_packages
# Before the long build: an unformatted file fails at once.
check_format
# The folders include one another in layers, never in a circle.
tools/folder_graph.sh
configure_and_build -DDJZUZU_WERROR=ON
# Tests use the null audio sink and the offscreen platform; none touches the
# user's settings or track cache.
export DJZUZU_AUDIO_SINK=null QT_QPA_PLATFORM=offscreen
export XDG_CONFIG_HOME="$(mktemp -d)" XDG_RUNTIME_DIR="$(mktemp -d)" XDG_CACHE_HOME="$(mktemp -d)"
ctest --test-dir "$BUILD_DIR" --output-on-failure -j2
# The built program as a separate process, installed, on a virtual display.
tools/smoke.sh "$BUILD_DIR"
