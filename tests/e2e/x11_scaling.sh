#!/usr/bin/env bash
# The window's scaling as a user sees it, under a window manager (openbox) on a
# private Xvfb server: a 1200 x 900 window, a 1366 x 768 screen in full screen
# (Alt+Enter), and a window asked to shrink to 500 x 400, below the minimum size.
# At each size the display probe's test picture (a white border on the screen's
# edge, one-pixel checks below) and the program's main screen are taken as the
# window shows them (x11_grab) into OUT_DIR as probe-<size>.png and main-<size>.png
# (and the probe's picture at 1200 x 900 with HULLCAT_SCALE=integer, probe-integer),
# and clicks at the first and the last window row of race-list rows (the window
# pixels that lie wholly inside the row, worked out from the window's size and the
# 4:3 fit) must choose that row, as the program's text trace shows; the window's
# icon is named with its size. Prints a line per step. Exit 77 when Xvfb, xdotool, xprop or openbox is missing or the
# server does not start.
#
#   x11_scaling.sh <hullcat> <display_probe> <x11_grab> <out_dir>
set -u
program=$(realpath "$1")
probe=$(realpath "$2")
grab=$(realpath "$3")
out=$(realpath "$4")
for tool in xdotool xprop openbox; do
  command -v $tool > /dev/null || exit 77
done
. "$(dirname "$0")/../../scripts/xvfb-session.sh"

work=$(mktemp -d)
pid=
wm=
stop_all() {
  [ -n "$pid" ] && kill $pid 2> /dev/null && wait $pid 2> /dev/null
  [ -n "$wm" ] && kill $wm 2> /dev/null && wait $wm 2> /dev/null
  pid= wm=
  xvfb_stop
}
trap 'stop_all; rm -rf "$work"' EXIT

# The waits poll, so they cost nothing when the machine is quick; their limits are
# long because a busy machine (a parallel build, the other tests) can take seconds
# for what otherwise takes a frame.
polls=600  # of 0.05 s: 30 s

# A server of the given size with openbox managing its windows. Without the window
# manager the sizes would not be held as a desktop holds them, so the run stops when
# openbox, started a second time if need be, does not take the windows over.
wm_managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'; }
start_desktop() {
  xvfb_start "$1" || exit 77
  for _ in 1 2; do
    openbox --sm-disable > "$work/openbox.log" 2>&1 &
    wm=$!
    for _ in $(seq $polls); do
      wm_managing && break
      sleep 0.05
    done
    wm_managing && break
    kill $wm 2> /dev/null && wait $wm 2> /dev/null
  done
  if ! wm_managing; then
    echo "openbox did not start managing the windows on $DISPLAY: $(tr '\n' ' ' < "$work/openbox.log")"
    exit 1
  fi
  xdotool mousemove 0 0
}

size_of() { xdotool getwindowgeometry "$1" | awk '/Geometry:/ { print $2 }'; }

# Waits until the window has the size, then a little for the frame drawn at it.
wait_size() {
  for _ in $(seq $polls); do
    [ "$(size_of "$1")" = "$2" ] && { sleep 0.5; return 0; }
    sleep 0.05
  done
  echo "the window did not take the size $2 (it is $(size_of "$1"))" >&2
  return 1
}

# Asks for a window size (or full screen) and waits for what the window got.
# Prints the size the window has then.
set_size() {
  local window=$1 want=$2
  if [ "$want" = full ]; then
    local before full
    before=$(size_of "$window")
    full=$(xdpyinfo_size)
    xdotool windowactivate --sync "$window" 2> /dev/null
    xdotool mousemove --window "$window" 10 10
    xdotool key alt+Return
    # A key sent before the window had the keyboard is lost: once more then, but only
    # while the window still has its old size (a slow toggle must not be undone).
    for _ in $(seq 200); do
      [ "$(size_of "$window")" != "$before" ] && break
      sleep 0.05
    done
    if [ "$(size_of "$window")" = "$before" ]; then
      xdotool windowactivate --sync "$window" 2> /dev/null
      xdotool key alt+Return
    fi
    wait_size "$window" "$full" || return 1
  else
    xdotool windowsize "$window" ${want/x/ }
    # A size below the minimum is held by the window manager: wait for quiet.
    sleep 1
  fi
  size_of "$window"
}

xdpyinfo_size() { xdotool getdisplaygeometry | tr ' ' x; }

# The probe's test picture at the size, scaled as HULLCAT_SCALE says (the third
# argument; the default when none).
probe_at() {
  local name=$1 want=$2 window size
  if [ $# -ge 3 ]; then export HULLCAT_SCALE=$3; else unset HULLCAT_SCALE; fi
  HULLCAT_VIDEO=sdl "$probe" 12 0 > "$work/probe.out" 2>&1 &
  unset HULLCAT_SCALE
  pid=$!
  window=$(hullcat_window) || return 1
  sleep 0.5
  size=$(set_size "$window" "$want") || { echo "probe $name: no size"; return 1; }
  "$grab" "$window" "$out/probe-$name.png" > /dev/null || return 1
  echo "probe $name $size"
}

trace=$work/trace
# Waits until the trace holds at least `count` lines matching `pattern`.
wait_for() {
  for _ in $(seq $polls); do
    [ "$(grep -c -- "$1" "$trace")" -ge "$2" ] && return 0
    sleep 0.05
  done
  return 1
}

# The program's main screen at the size, and clicks on race-list rows: each at the
# first or the last window row wholly inside it, at screen column 100.
main_at() {
  local name=$1 want=$2 window size
  : > "$trace"
  (cd "$work" && HULLCAT_VIDEO=sdl HULLCAT_TRACE="$trace" HULLCAT_SEED=7 exec "$program" /t) \
    > "$work/main.out" 2>&1 &
  pid=$!
  window=$(hullcat_window) || return 1
  wait_for ' Choose a race:$' 1 || { echo "no main screen"; return 1; }
  size=$(set_size "$window" "$want") || { echo "main $name: no size"; return 1; }
  "$grab" "$window" "$out/main-$name.png" > /dev/null || return 1
  echo "main $name $size"
  # The window's icon, as the window manager gets it.
  xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | head -1
  local selected='^16 [0-9]* 3 15 '
  for click in "3 first" "6 last" "9 first" "5 last" "11 first" "2 last" "12 last"; do
    set -- $click
    local row=$1 edge=$2 point before y
    # The race list's rows are 16 screen rows high from screen row 50.
    point=$(awk -v size="$size" -v row="$row" -v edge="$edge" 'BEGIN {
      split(size, s, "x"); w = s[1]; h = s[2]
      if (w * 480 <= h * 640) { pw = w; ph = int(w * 480 / 640) } else { ph = h; pw = int(h * 640 / 480) }
      px = int((w - pw) / 2); py = int((h - ph) / 2); k = ph / 480
      top = 50 + 16 * (row - 1)
      if (edge == "first") { y = py + top * k; if (y != int(y)) y = int(y) + 1 }
      else { y = int(py + (top + 16) * k) - 1 }
      printf "%d %d", int(px + 100.5 * pw / 640), y }')
    before=$(grep -c -- "$selected" "$trace")
    xdotool mousemove --window "$window" $point click 1
    if wait_for "$selected" $((before + 1)); then
      y=$(grep -- "$selected" "$trace" | tail -1 | cut -d' ' -f2)
      echo "click row $row $edge at $point: row $(((y - 50) / 16 + 1))"
    else
      echo "click row $row $edge at $point: no row chosen"
    fi
    sleep 0.3
  done
}

# Ends the probe or the program of the last step (asked as its window's close is).
end_window() {
  [ -n "$pid" ] || return 0
  kill -TERM $pid 2> /dev/null
  wait $pid 2> /dev/null
  pid=
}

ok=true
start_desktop 1920x1080
for sized in "1200x900 1200x900" "small 500x400"; do
  probe_at $sized || ok=false
  end_window
  main_at $sized || ok=false
  end_window
done
probe_at integer 1200x900 integer || ok=false
end_window
stop_all
start_desktop 1366x768
probe_at full full || ok=false
end_window
main_at full full || ok=false
end_window
stop_all
$ok
