# A private Xvfb server for the scripts that run the program or a probe in a real
# window. Sourced, not run:
#
#   . scripts/xvfb-session.sh
#   xvfb_start [WIDTHxHEIGHT] || exit 77   # exports DISPLAY; fails when no server comes up
#   ...
#   window=$(hullcat_window) || exit 1     # the program's window, once it is ready
#   xvfb_stop                              # also safe when nothing was started
#
# The server picks a free display number itself (-displayfd), so several scripts can
# run at once. xvfb_start fails, starting nothing, when Xvfb is missing or the server
# does not report its display within five seconds; a caller then skips or says that
# it measured nothing, never goes on with an empty DISPLAY. The server does not reset
# when its last client leaves (-noreset): a reset after a first short client (an
# xdotool call) refuses the connections made meanwhile, and a program starting then
# found no display.

xvfb_pid=

xvfb_start() {
  local size=${1:-1920x1080} fdfile
  command -v Xvfb > /dev/null || return 1
  fdfile=$(mktemp) || return 1
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3> "$fdfile" > /dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$fdfile" ] && break
    sleep 0.05
  done
  if ! [ -s "$fdfile" ]; then
    rm -f "$fdfile"
    xvfb_stop
    return 1
  fi
  DISPLAY=:$(head -n 1 "$fdfile")
  export DISPLAY
  rm -f "$fdfile"
}

xvfb_stop() {
  [ -n "$xvfb_pid" ] || return 0
  kill "$xvfb_pid" 2> /dev/null
  wait "$xvfb_pid" 2> /dev/null
  xvfb_pid=
}

# The id of the program's window (titled "Hullcat") once it is ready: fitted to the
# display, with its minimum size told to the window manager. The window first made
# may be replaced by one of the renderer's own kind, so the windows of that title are
# looked for anew until one is ready; a script that took the first one found could
# be left with a window that no longer exists. Waits up to 30 s (a busy machine).
hullcat_window() {
  local w
  for _ in $(seq 600); do
    for w in $(xdotool search --name '^Hullcat$' 2> /dev/null); do
      if xprop -id "$w" WM_NORMAL_HINTS 2> /dev/null | grep -q 'minimum size: 640 by 480'; then
        echo "$w"
        return 0
      fi
    done
    sleep 0.05
  done
  echo "no window titled Hullcat became ready" >&2
  return 1
}
