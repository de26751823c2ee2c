#!/usr/bin/env bash
# What an idle Hullcat costs the machine. The pointer probe polls keyboard and mouse
# the way the event loop does, its pointer on the screen, and reports the CPU time
# its idle poll took; beside it, the plainest code that wakes as often (a sleep until
# each timer tick), measured the same way in the same run.
#
#   scripts/measure-idle.sh [build-dir] [seconds]
#
# The SDL window is measured under Xvfb; the headless back end never sleeps, so its
# figure is the CPU time of that many virtual seconds. Needs the probe (built with
# the tests: `make test`, or `cmake --build <dir> --target pointer_probe`) and, for
# the window, Xvfb (scripts/install-deps.sh installs it).
set -euo pipefail

build=${1:-build-test}
seconds=${2:-10}
probe="$build/tests/pointer_probe"
[ -x "$probe" ] || { echo "no $probe: build the target pointer_probe first" >&2; exit 1; }
export ASAN_OPTIONS=detect_leaks=0

# "idle <polls> polls, <ms> ms CPU in <s> s" -> "<ms> <s> <polls>"
figures() { "$@" | awk '/^idle/ { print $4, $8, $2 }'; }

line() {  # label, "ms s polls"
  set -- "$1" $2
  awk -v label="$1" -v ms="$2" -v s="$3" -v polls="$4" 'BEGIN {
    printf "%-22s %8.1f ms CPU in %6.2f s = %6.3f %% of one core (%d wake-ups)\n",
           label, ms, s, ms / (10 * s), polls }'
}

floor=$(figures "$probe" floor "$seconds")
. "$(dirname "$0")/xvfb-session.sh"
trap 'xvfb_stop' EXIT
if xvfb_start; then
  window=$(HULLCAT_VIDEO=sdl figures "$probe" count "$seconds")
  line "SDL window, idle:" "$window"
  line "sleep until each tick:" "$floor"
  awk -v w="${window%% *}" -v f="${floor%% *}" 'BEGIN {
    printf "ratio:                 %s\n", (f > 0 ? sprintf("%.1f", w / f) : "(floor below the clock)") }'
else
  echo "no Xvfb server: the window is not measured (scripts/install-deps.sh installs it)"
  line "sleep until each tick:" "$floor"
fi
script=$(mktemp)
echo "wait 1000000" > "$script"
headless=$(HULLCAT_VIDEO=headless HULLCAT_INPUT=$script figures "$probe" count "$seconds")
rm -f "$script"
set -- $headless
echo "headless, idle:        $1 ms CPU for $seconds virtual seconds ($3 polls; never sleeps)"
