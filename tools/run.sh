#!/usr/bin/env bash
# Builds DJ Zuzu (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build BUILD_TYPE=Release
source tools/setup.sh
install_missing_packages
configure_and_build -DDJZUZU_TESTS=OFF -DDJZUZU_BENCH=OFF
exec "$BUILD_DIR/djzuzu" "$@"
