#!/usr/bin/env bash
# Runs a test program on a virtual X display of its own (Xvfb), as the
# program meets a real desktop, and optionally with a window manager
# (openbox). Everything it starts ends with it.
#
# Usage: on_virtual_display.sh [--window-manager] PROGRAM [ARGUMENTS...]
# Exits 77 (skipped) when Xvfb, openbox or xdotool is missing.
set -euo pipefail

with_wm=0
if [ "${1:-}" = "--window-manager" ]; then
    with_wm=1
    shift
fi
needed=(Xvfb xdotool xprop)
[ "$with_wm" = 1 ] && needed+=(openbox)
for tool in "${needed[@]}"; do
    command -v "$tool" >/dev/null || { echo "on_virtual_display: $tool is missing" >&2; exit 77; }
done

work=$(mktemp -d)
started=()
cleanup() {
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${started[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb writes its display number into the pipe once it takes clients.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
started+=($!)
read -r number <"$work/display" || true
[ -n "${number:-}" ] || { echo "on_virtual_display: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$number"

if [ "$with_wm" = 1 ]; then
    HOME="$work" openbox --sm-disable >"$work/wm.log" 2>&1 &
    started+=($!)
    # A window manager names itself on the root window once it manages it.
    for _ in $(seq 600); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        kill -0 "${started[-1]}" 2>/dev/null || { cat "$work/wm.log" >&2; exit 1; }
        sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" \
        || { echo "on_virtual_display: openbox did not start" >&2; exit 1; }
fi

export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
"$@"
