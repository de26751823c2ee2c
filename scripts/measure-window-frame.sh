#!/usr/bin/env bash
# The frame path of the program's SDL window in full screen on a 1366 x 768 display,
# as a laptop has it: on a private Xvfb server with a window manager (openbox), the
# window bench (bench/window_frame.cpp) goes full screen by Alt+Enter and then
# measures a frame converted and presented with the sharp scaling, beside its floor,
# the same frame presented at its own size in the same full screen.
#
#   scripts/measure-window-frame.sh [build-dir] [WIDTHxHEIGHT]
#
# Needs the window bench of the build (`make bench` builds it), Xvfb, openbox and
# xdotool (scripts/install-deps.sh installs them).
set -u
build=$(cd "${1:-build}" && pwd)
size=${2:-1366x768}
bench=$build/bench/hullcat_window_frame
[ -x "$bench" ] || { echo "no $bench: build it first (make bench)" >&2; exit 1; }
for tool in xdotool openbox; do
  command -v $tool > /dev/null ||
    { echo "window frame: not measured (no $tool; scripts/install-deps.sh installs it)"; exit 0; }
done
. "$(dirname "$0")/xvfb-session.sh"

work=$(mktemp -d)
bench_pid=
wm_pid=
trap 'exec 3>&- 2> /dev/null; kill $bench_pid $wm_pid 2> /dev/null; xvfb_stop; rm -rf "$work"' EXIT
xvfb_start "$size" || {
  echo "window frame: not measured (no Xvfb server; scripts/install-deps.sh installs Xvfb)"
  exit 0
}
openbox --sm-disable > /dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && break
  sleep 0.05
done

mkfifo "$work/go"
"$bench" < "$work/go" > "$work/out" 2>&1 &
bench_pid=$!
exec 3> "$work/go"
window=$(hullcat_window)
for _ in $(seq 100); do grep -q '^ready$' "$work/out" && break; sleep 0.05; done
xdotool mousemove --window "$window" 10 10
xdotool key alt+Return
for _ in $(seq 100); do
  [ "$(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { print $2 }')" = "$size" ] && break
  sleep 0.05
done
got=$(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { print $2 }')
sleep 0.5
echo go >&3
wait $bench_pid
bench_pid=
echo "window frame path, full screen at $got (the display $size):"
grep -v '^ready$' "$work/out" | sed 's/^/  /'
