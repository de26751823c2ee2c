#!/usr/bin/env bash
# Runs the pointer probe in its SDL window on a private Xvfb server and works the
# host pointer and keyboard with xdotool, each step once the probe has reported the
# one before; prints what the probe reported. Exit 77 when Xvfb or xdotool is
# missing or the server does not start. Usage: x11_pointer.sh <pointer_probe>
set -u
probe=$1
command -v xdotool > /dev/null || exit 77
. "$(dirname "$0")/../../scripts/xvfb-session.sh"

work=$(mktemp -d)
probe_pid=
trap 'kill $probe_pid 2> /dev/null; xvfb_stop; rm -rf "$work"' EXIT
xvfb_start || exit 77
# The host pointer starts outside where the window will be.
xdotool mousemove 0 0

HULLCAT_VIDEO=sdl "$probe" > "$work/out" 2>&1 &
probe_pid=$!

# Waits until the probe has written `count` lines.
lines() {
  for _ in $(seq 600); do
    [ "$(wc -l < "$work/out")" -ge "$1" ] && return 0
    sleep 0.05
  done
  echo "timed out waiting for line $1" >&2
  return 1
}

window=$(hullcat_window)
ok=true
# The window is 1280 x 960 (the screen at twice its size): window point (201, 101)
# is screen pixel (100, 50).
lines 2 && xdotool mousemove --window "$window" 201 101 &&
  lines 3 && xdotool mousemove --window "$window" 700 500 &&
  lines 4 && xdotool mousemove 1919 500 &&
  lines 5 && xdotool mousemove --window "$window" 401 301 &&
  lines 6 && xdotool click 1 &&
  lines 8 && xdotool type 'a/' && xdotool key Escape || ok=false
# A probe still waiting after a failed step is asked to end (it answers with ESC).
$ok || kill -TERM $probe_pid
wait $probe_pid
cat "$work/out"
$ok
