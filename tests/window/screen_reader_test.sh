#!/usr/bin/env bash
# What a screen reader hears from the program, through the real accessibility bus: the program runs
# in a private D-Bus session with the accessibility bus of at-spi2-core, and screen_reader.py reads
# its accessible tree and listens to its events as a screen reader does.
# Usage: screen_reader_test.sh <velmo> <data folder>
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
launcher=/usr/libexec/at-spi-bus-launcher

if [ "${1:-}" = --inside ]; then
  # Inside the private session: the accessibility bus first, then the program, then the listener.
  velmo="$2"
  "$launcher" --launch-immediately &
  bus=$!
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$velmo" 2>stderr.txt &
  pid=$!
  trap 'kill "$pid" "$bus" 2>/dev/null || true; wait 2>/dev/null || true' EXIT
  win="$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name '^Mezcla de colores Velmo$' | head -n 1)"
  [ -n "$win" ] || { echo "FAIL: no window" >&2; exit 1; }
  xdotool windowfocus --sync "$win"
  # Debian's python3, which has pyatspi, whatever python3 comes first on the PATH.
  /usr/bin/python3 "$here/screen_reader.py"
  exit
fi

velmo="$(realpath "$1")"
data="$(realpath "$2")"
if [ -z "${DISPLAY:-}" ] || ! command -v dbus-run-session >/dev/null || [ ! -x "$launcher" ] ||
   ! command -v xdotool >/dev/null || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "no X display, D-Bus, accessibility bus or pyatspi; skipped"
  exit 77
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$data/colorpre" "$work/"
printf ' 255, 128, 0\r\n' >"$work/colora"
cd "$work"
# The session bus complains that it may not raise its file limit; that is no failure.
dbus-run-session -- bash "$here/screen_reader_test.sh" --inside "$velmo" 2> >(grep -v 'fd limit' >&2)
