#!/usr/bin/env bash
# What the program costs the machine while it waits on its main screen in its SDL
# window: on a private Xvfb server, the CPU time (user and system, from /proc) that
# the program takes over SECONDS seconds once the main screen is drawn, as a share
# of one core; beside the floor measured in the same run, a process that only
# wakes as often (bench/idle_floor.cpp). Target: under 1 % of a core.
#
#   scripts/measure-window-idle.sh [build-dir] [seconds]
#
# Needs the program, its window module and the floor of the build
# (`make bench` builds them) and Xvfb (scripts/install-deps.sh installs it).
set -u
build=$(cd "${1:-build}" && pwd)
seconds=${2:-5}
program=$build/hullcat
floor=$build/bench/hullcat_idle_floor
for f in "$program" "$floor"; do
  [ -x "$f" ] || { echo "no $f: build it first (make bench)" >&2; exit 1; }
done
. "$(dirname "$0")/xvfb-session.sh"

work=$(mktemp -d)
program_pid=
trap 'kill $program_pid 2> /dev/null; xvfb_stop; rm -rf "$work"' EXIT
xvfb_start || {
  echo "idle in the window: not measured (no Xvfb server; scripts/install-deps.sh installs Xvfb)"
  exit 0
}

# Clock ticks of CPU (user + system) a process has used so far.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

# CPU clock ticks a running process takes over the measuring time.
measure() {
  local before after
  before=$(cpu_ticks "$1")
  sleep "$seconds"
  after=$(cpu_ticks "$1")
  echo $((after - before))
}

(cd "$work" && HULLCAT_VIDEO=sdl HULLCAT_TRACE="$work/trace" exec "$program" /t) > /dev/null 2>&1 &
program_pid=$!
for _ in $(seq 200); do grep -q ' Choose a race:$' "$work/trace" 2> /dev/null && break; sleep 0.05; done
grep -q ' Choose a race:$' "$work/trace" 2> /dev/null ||
  { echo "idle in the window: the main screen did not come up"; exit 1; }
sleep 1
program_ticks=$(measure $program_pid)
kill -TERM $program_pid 2> /dev/null
wait $program_pid 2> /dev/null

"$floor" $((seconds + 3)) &
floor_pid=$!
sleep 1
floor_ticks=$(measure $floor_pid)
kill $floor_pid 2> /dev/null
wait $floor_pid 2> /dev/null

awk -v p="$program_ticks" -v f="$floor_ticks" -v hz="$hz" -v s="$seconds" 'BEGIN {
  printf "idle in the window (main screen, %d s): %5.2f %% of one core (target: under 1 %%)\n", s, 100 * p / hz / s
  printf "floor, a process waking at each tick:   %5.2f %% of one core\n", 100 * f / hz / s
}'
