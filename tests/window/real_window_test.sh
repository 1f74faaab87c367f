#!/usr/bin/env bash
# The whole program in a real window: start it in a fresh folder, read its title and size, check
# pixels of a screenshot, then save, select and delete a colour with the mouse and keyboard and
# check "colora" on disk after each step.
# Usage: real_window_test.sh <velmo> <data folder> <bare window>
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
velmo="$(realpath "$1")"
data="$(realpath "$2")"
bare="$(realpath "$3")"
source "$here/x_support.sh"
need_x
enter_scratch
cp "$data/colora" "$data/colorpre" "$work/"
cd "$work"
export XDG_CONFIG_HOME="$work/config"  # the zoom the program keeps for the user
frame_of() {  # frame_of WINDOW: "X Y WIDTH HEIGHT" of the frame the window manager put around it
  local parent
  parent="$(xwininfo -children -id "$1" | awk '/Parent window id/ {print $4}')"
  xwininfo -id "$parent" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
screen_width="$(xwininfo -root | awk '/Width:/ {print $2}')"

# Where the desktop's own placement puts a bare window of the same size and frame.
"$bare" &
pid=$!
bare_win="$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name '^Ventana desnuda$' | head -n 1)"
[ -n "$bare_win" ] || fail "no bare window"
sleep 0.5
read -r _ bare_top _ _ <<<"$(frame_of "$bare_win")"
kill "$pid"
wait "$pid" 2>/dev/null || true

"$velmo" 2>"$work/stderr.txt" &
pid=$!

win="$(window_of "$pid")"
[ -n "$win" ] || fail "no window"
[ "$(xdotool getwindowname "$win")" = "Mezcla de colores Velmo" ] || fail "title"
info="$(xwininfo -id "$win")"
width="$(awk '/Width:/ {print $2}' <<<"$info")"
height="$(awk '/Height:/ {print $2}' <<<"$info")"
[ "$width" = 367 ] && [ "$height" = 397 ] || fail "client area is ${width}x${height}, not 367x397"

# The title bar stays where the desktop put it, on the screen; only the left edge is centred.
for _ in $(seq 200); do
  read -r frame_left frame_top frame_width _ <<<"$(frame_of "$win")"
  off=$((2 * frame_left + frame_width - screen_width))
  [ "${off#-}" -le 2 ] && break
  sleep 0.1
done
[ "$frame_top" -ge 0 ] || fail "the frame's top is at y = $frame_top, above the screen"
[ "$frame_top" = "$bare_top" ] || fail "the frame's top is at y = $frame_top, not $bare_top as the desktop places it"
[ "${off#-}" -le 2 ] || fail "the frame at x = $frame_left, $frame_width wide, is not centred on $screen_width"

wait_first_frame
expect_pixel 2 2 '#C0C0C0' "the light grey background"
expect_pixel 147 267 '#000000' "the magenta tube's left edge"
expect_pixel 253 240 '#FFFFFF' "the white bucket"

click() {  # click X Y: a left click at the window's pixel
  xdotool mousemove --window "$win" "$1" "$2" click 1
  sleep 0.3
}

# The red bar has the focus: five steps to the right, then save the seen colour.
xdotool windowactivate --sync "$win" 2>/dev/null || true
for _ in 1 2 3 4 5; do xdotool key --window "$win" Right; done
sleep 0.3
click 28 156  # "Guardar color visto"
expect_colora ' 5 , 0 , 0 \r \n' "after saving"
expect_pixel 58 149 '#050000' "the saved colour in swatch 0"

click 61 150    # swatch 0: selects it and loads its colour
click 333 156   # "Eliminar color seleccionado"
[ -f colora ] && [ ! -s colora ] || fail "colora is not empty after deleting"

# The zoom: Ctrl + plus draws the same window at 125 %, where a click at the scaled place of
# swatch 0 selects it; Ctrl + 0 gives back 367 x 397, and F11 fills the screen with the form.
size_of() { xwininfo -id "$win" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
expect_size() {  # expect_size WxH WHAT: now, or within 20 s on a busy machine (the sanitizers' build)
  for _ in $(seq 200); do
    [ "$(size_of)" = "$1" ] && return
    sleep 0.1
  done
  fail "$2: the window is $(size_of), not $1"
}
screen_size="$(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')"
xdotool key --window "$win" ctrl+plus
expect_size 459x496 "at 125 %"
click 36 196  # "Guardar color visto", at 125 %
expect_colora ' 5 , 0 , 0 \r \n' "after saving at 125 %"
expect_pixel 66 180 '#000000' "swatch 0's border at 125 %"
click 77 187  # swatch 0, at 125 %
expect_pixel 66 180 '#050000' "swatch 0 selected, without its border,"
xdotool key --window "$win" ctrl+0
expect_size 367x397 "back at 100 %"
# The projector is the window manager's own full screen; leaving it, by F11 or Escape, puts the
# frame back where it stood, at the size it had, its title bar on the screen.
expect_state() {  # expect_state yes|no WHAT: whether the manager holds the window full screen
  local state
  for _ in $(seq 200); do
    state="$(xprop -id "$win" _NET_WM_STATE)"
    if [[ "$state" == *_NET_WM_STATE_FULLSCREEN* ]]; then [ "$1" = yes ] && return; else [ "$1" = no ] && return; fi
    sleep 0.1
  done
  fail "$2: the window manager's state is '$state'"
}
expect_frame() {  # expect_frame "X Y W H" WHAT: the frame, now or soon after
  for _ in $(seq 200); do
    [ "$(frame_of "$win")" = "$1" ] && return
    sleep 0.1
  done
  fail "$2: the frame is at $(frame_of "$win"), not $1"
}
before="$(frame_of "$win")"
for leave in F11 Escape; do
  xdotool key --window "$win" F11
  expect_size "$screen_size" "in the projector"
  expect_state yes "in the projector"
  xdotool key --window "$win" "$leave"
  expect_size 367x397 "out of the projector by $leave"
  expect_state no "out of the projector by $leave"
  expect_frame "$before" "out of the projector by $leave"
done
xdotool key --window "$win" ctrl+plus  # kept for the next start
expect_size 459x496 "at 125 % again"

kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""

# The kept zoom opens the next window; --escala opens one at its own, for that run only.
for run in "459x496|" "551x596|--escala 150" "459x496|"; do
  IFS='|' read -r size arguments <<<"$run"
  # shellcheck disable=SC2086
  "$velmo" $arguments 2>>"$work/stderr.txt" &
  pid=$!
  win="$(window_of "$pid")"
  [ -n "$win" ] || fail "no window with '$arguments'"
  expect_size "$size" "started with '$arguments'"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
done
# --proyector opens in the same full screen as F11; Escape leaves it for the kept zoom, the
# frame centred and on the screen.
"$velmo" --proyector 2>>"$work/stderr.txt" &
pid=$!
win="$(window_of "$pid")"
[ -n "$win" ] || fail "no window with --proyector"
expect_size "$screen_size" "opened with --proyector"
expect_state yes "opened with --proyector"
xdotool windowactivate --sync "$win" 2>/dev/null || true
xdotool key --window "$win" Escape
expect_size 459x496 "out of the projector it was opened in"
expect_state no "out of the projector it was opened in"
for _ in $(seq 200); do
  read -r frame_left frame_top frame_width _ <<<"$(frame_of "$win")"
  off=$((2 * frame_left + frame_width - screen_width))
  [ "$frame_top" -ge 0 ] && [ "${off#-}" -le 2 ] && break
  sleep 0.1
done
[ "$frame_top" -ge 0 ] || fail "out of --proyector, the frame's top is at y = $frame_top"
[ "${off#-}" -le 2 ] || fail "out of --proyector, the frame at x = $frame_left is not centred"
end_program
echo "real window: title, size, pixels, save, select, delete, zoom, projector and --proyector passed"
