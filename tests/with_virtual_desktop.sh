#!/usr/bin/env bash
# Runs a command on a virtual X display of its own (Xvfb at 96 dpi, a free
# display number) with a window manager (openbox) managing it, the way the
# program meets a desktop. Both are ended when the command ends; its exit
# status is the command's.
#
# Usage: tests/with_virtual_desktop.sh COMMAND [ARGUMENT...]
# Needs Xvfb, openbox and xprop (tools/setup.sh installs them).
set -euo pipefail

for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null || { echo "with_virtual_desktop: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
manager_pid=""
cleanup() {
    [ -n "$manager_pid" ] && kill "$manager_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "with_virtual_desktop: $*" >&2
    exit 1
}

# Xvfb writes the display number it chose once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$work/display" \
    2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 300); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

# The window manager manages the display once it has claimed the root window.
HOME="$work" openbox --sm-disable >"$work/openbox.log" 2>&1 &
manager_pid=$!
for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    kill -0 "$manager_pid" 2>/dev/null || fail "openbox ended: $(cat "$work/openbox.log")"
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" ||
    fail "openbox did not take the display"

export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
status=0
"$@" || status=$?
exit "$status"
