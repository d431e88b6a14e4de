#!/usr/bin/env bash
# Installs the Debian packages DJ Zuzu needs (only those missing), then
# configures and builds it. Sourced by run.sh and test.sh with BUILD_DIR and
# BUILD_TYPE set.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config ccache clang-format-14
  qt6-base-dev qt6-declarative-dev
  qml6-module-qtquick qml6-module-qtquick-timeline qml6-module-qtquick-shapes
  qml6-module-qtqml-workerscript qml6-module-qtquick-window qml6-module-qtqml-models
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev gstreamer1.0-tools
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-ugly
  gstreamer1.0-plugins-bad gstreamer1.0-libav
  libsqlite3-dev libtag1-dev libebur128-dev libqm-dsp-dev libgtest-dev libespeak-ng-dev
  xvfb xdotool imagemagick espeak-ng sox ffmpeg pulseaudio pulseaudio-utils openbox x11-utils
  dbus appstream desktop-file-utils
  qt6-httpserver-dev qt6-websockets-dev libqrencode-dev zbar-tools chromium nodejs
)
# Some Node.js builds bring npm along; Debian's comes as a package of its own.
command -v npm >/dev/null 2>&1 || PACKAGES+=(npm)

install_missing_packages() {
  local missing=()
  for package in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The browser test's Node packages, exactly as package-lock.json names them.
install_node_packages() {
  local browser_tests
  browser_tests="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/browser"
  [ -d "$browser_tests/node_modules/puppeteer-core" ] && return 0
  npm ci --prefix "$browser_tests" --no-audit --no-fund
}

# Every C++ file must be exactly as clang-format 14 leaves it under the
# repository's .clang-format. Fails naming the files that are not.
check_format() {
  local source_dir files unformatted
  source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  mapfile -t files < <(cd "$source_dir" && git ls-files '*.cpp' '*.h')
  unformatted=$(cd "$source_dir" && clang-format-14 --dry-run --Werror "${files[@]}" 2>&1 |
    sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
  if [ -n "$unformatted" ]; then
    echo "These files are not formatted (run: clang-format-14 -i FILE...):" >&2
    echo "$unformatted" | sed 's/^/  /' >&2
    return 1
  fi
}

configure_and_build() {
  local source_dir
  source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  cmake -S "$source_dir" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" "$@"
  cmake --build "$BUILD_DIR" -j"$(nproc)"
}
