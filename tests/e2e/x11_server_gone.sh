#!/usr/bin/env bash
# The program in its SDL window when the X server goes away under it (the desktop
# session ends): it must end, not wait for ever on the lost connection. Prints
# "ended" and the exit code, or "still running" when it has not ended 10 seconds
# after the server. Exit 77 when Xvfb or xdotool is missing or the server does not
# start. Usage: x11_server_gone.sh <hullcat>
set -u
program=$(realpath "$1")
command -v xdotool > /dev/null || exit 77
. "$(dirname "$0")/../../scripts/xvfb-session.sh"

work=$(mktemp -d)
program_pid=
trap 'kill -KILL $program_pid 2> /dev/null; xvfb_stop; rm -rf "$work"' EXIT
xvfb_start || exit 77

(cd "$work" && HULLCAT_VIDEO=sdl HULLCAT_TRACE="$work/trace" exec "$program" /t) \
  > "$work/out" 2> "$work/err" &
program_pid=$!
xdotool search --sync --name '^Hullcat$' > /dev/null || exit 1
for _ in $(seq 200); do grep -q ' Choose a race:$' "$work/trace" 2> /dev/null && break; sleep 0.05; done
xvfb_stop
for _ in $(seq 200); do
  kill -0 $program_pid 2> /dev/null || break
  sleep 0.05
done
if kill -0 $program_pid 2> /dev/null; then
  echo "still running"
  exit 1
fi
wait $program_pid
echo "ended, exit $?"
program_pid=
