# A private Xvfb server for the scripts that run the program or a probe in a real
# window. Sourced, not run:
#
#   . scripts/xvfb-session.sh
#   xvfb_start [WIDTHxHEIGHT] || exit 77   # exports DISPLAY; fails when no server comes up
#   ...
#   xvfb_stop                              # also safe when nothing was started
#
# The server picks a free display number itself (-displayfd), so several scripts can
# run at once. xvfb_start fails, starting nothing, when Xvfb is missing or the server
# does not report its display within five seconds; a caller then skips or says that
# it measured nothing, never goes on with an empty DISPLAY.

xvfb_pid=

xvfb_start() {
  local size=${1:-1920x1080} fdfile
  command -v Xvfb > /dev/null || return 1
  fdfile=$(mktemp) || return 1
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3> "$fdfile" > /dev/null 2>&1 &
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
