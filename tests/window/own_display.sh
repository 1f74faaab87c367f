#!/usr/bin/env bash
# Runs one real-window test on an X server of its own, with a small window manager: the tests that
# type keys into a window and read its pixels need a display's focus to themselves, and with one
# display each they run side by side instead of taking turns. The server picks a free display
# number and writes it, with a newline, to the file given to -displayfd; -noreset keeps it from
# starting over when its last client leaves, which refused the window manager that came next.
# Usage: own_display.sh COMMAND [ARGUMENTS...]
set -euo pipefail
for tool in Xvfb openbox xdpyinfo xprop; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed; skipped"; exit 77; }
done

run="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$run/display" >/dev/null 2>&1 &
xvfb=$!
wm=""
stop() {
  if [ -n "$wm" ]; then kill "$wm" 2>/dev/null || true; fi
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$run"
}
trap stop EXIT
# wait_for WHAT COMMAND...: retries the command for up to ten seconds; the test fails if the
# thing it waits for does not come.
wait_for() {
  local what="$1"
  shift
  for _ in $(seq 200); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  echo "FAIL: $what did not start" >&2
  cat "$run/openbox.log" >&2 2>/dev/null || true
  exit 1
}
display_written() { [ "$(wc -l <"$run/display")" -ge 1 ]; }
wait_for "Xvfb" display_written
export DISPLAY=":$(head -n 1 "$run/display")"
wait_for "Xvfb on $DISPLAY" xdpyinfo
openbox >"$run/openbox.log" 2>&1 &
wm=$!
# A window manager that follows the desktop's conventions announces itself on the root window.
wm_running() { kill -0 "$wm" && xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_for "openbox" wm_running

"$@"
