#!/usr/bin/env bash
# Runs the program in its SDL window on a private Xvfb server and uses it as a user
# would, with xdotool: Enter opens the ship list of all ships, Down moves in it, ESC
# leaves it; a click on a race in the race list and one on the ENTER button (at the
# window's scale, twice the screen's) open that race's list; then the window is
# asked to close as a window manager asks (WM_DELETE_WINDOW). Each step waits for
# the one before to show in the program's text trace. Prints what it saw, then the
# program's exit code and output. Exit 77 when Xvfb or xdotool is missing or the
# server does not start. Usage: x11_program.sh <hullcat> <x11_close>
set -u
program=$(realpath "$1")
closer=$(realpath "$2")
command -v xdotool > /dev/null || exit 77
. "$(dirname "$0")/../../scripts/xvfb-session.sh"

work=$(mktemp -d)
program_pid=
trap 'kill $program_pid 2> /dev/null; xvfb_stop; rm -rf "$work"' EXIT
xvfb_start || exit 77
xdotool mousemove 0 0

trace=$work/trace
touch "$trace"
(cd "$work" && HULLCAT_VIDEO=sdl HULLCAT_TRACE="$trace" HULLCAT_SEED=7 exec "$program" /t) \
  > "$work/out" 2> "$work/err" &
program_pid=$!

# Waits until the trace holds at least `count` lines matching `pattern`.
wait_for() {
  for _ in $(seq 600); do
    [ "$(grep -c -- "$1" "$trace")" -ge "$2" ] && return 0
    sleep 0.05
  done
  echo "timed out waiting for '$1' ($2)"
  return 1
}
count() { grep -c -- "$1" "$trace"; }

steps() {
  window=$(hullcat_window) || return 1
  echo "window $(xdotool getwindowname "$window")"
  wait_for ' Choose a race:$' 1 || return 1
  echo "main screen"
  # The pointer over the window gives it the keyboard.
  xdotool mousemove --window "$window" 640 480
  xdotool key Return
  wait_for ' All Ships:$' 1 || return 1
  echo "list All Ships:"
  local shown
  shown=$(count '^293 19 ')
  xdotool key Down
  wait_for '^293 19 ' $((shown + 1)) || return 1
  echo "moved"
  shown=$(count ' Choose a race:$')
  xdotool key Escape
  wait_for ' Choose a race:$' $((shown + 1)) || return 1
  echo "main screen"
  # Screen point (100, 90), the third row of the race list, at twice the size.
  xdotool mousemove --window "$window" 200 180 click 1
  wait_for '^16 82 3 15 ' 1 || return 1
  echo "race $(grep '^16 82 3 15 ' "$trace" | tail -1 | cut -d' ' -f5- | sed 's/^ *//')"
  # Screen point (90, 452), the ENTER button.
  shown=$(count ' Ships:$')
  xdotool mousemove --window "$window" 180 904 click 1
  wait_for ' Ships:$' $((shown + 1)) || return 1
  echo "list $(grep ' Ships:$' "$trace" | tail -1 | cut -d' ' -f5-)"
  "$closer" "$window" || return 1
}
ok=true
steps || ok=false
$ok || kill -TERM $program_pid
for _ in $(seq 200); do kill -0 $program_pid 2> /dev/null || break; sleep 0.05; done
wait $program_pid
echo "exit $?"
cat "$work/out"
$ok
