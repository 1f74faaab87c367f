#!/usr/bin/env bash
# A teacher's set of challenges played to the end with the keyboard only, in a real window opened
# with --retos: the window grows on its right by the panel, each colour is got with the light
# bars, Siguiente goes on, the summary comes after the last, and the close picture gives the form
# back its own width; the window's menu opens them again. After each step the panel's pixels are
# checked.
# Usage: challenges_test.sh <velmo> <data folder>
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
velmo="$(realpath "$1")"
data="$(realpath "$2")"
source "$here/x_support.sh"
need_x
enter_scratch
cp "$data/colorpre" "$work/"
: >"$work/colora"
# Three colours and a line that is none: red, cyan, black.
printf 'luces\r\n 255, 0, 0\r\nno es un color\r\n 0, 255, 255\r\n 0, 0, 0\r\n' >"$work/retos"
cd "$work"

"$velmo" --retos 2>"$work/stderr.txt" &
pid=$!
win="$(window_of "$pid")"
[ -n "$win" ] || fail "no window"
xdotool windowactivate --sync "$win" 2>/dev/null || true
wait_first_frame

expect_width() {  # expect_width PIXELS WHAT: the window's client area, now or soon
  local got
  for _ in $(seq 100); do
    got="$(xwininfo -id "$win" | awk '/Width:/ {print $2}')"
    [ "$got" = "$1" ] && return
    sleep 0.1
  done
  fail "$2: the window is $got pixels wide, not $1"
}
expect_mark() {  # expect_mark X Y WHAT: the focus mark on the control whose left edge is at (X, Y)
  expect_px "$1" "$2" '#000000' "$3: the mark's black ring"
  expect_px "$(($1 + 2))" "$2" '#FFFFFF' "$3: the mark's white ring"
}
expect_words() {  # expect_words yes|no X Y WIDTH HEIGHT WHAT: words (more than one colour) there
  local want="$1" colours
  shift
  for _ in $(seq 100); do
    colours="$(convert "$work/shot.png" -crop "$3x$4+$1+$2" -format %k info:)"
    if [ "$colours" -gt 1 ]; then [ "$want" = yes ] && return; else [ "$want" = no ] && return; fi
    sleep 0.1
    shoot
  done
  fail "$5"
}
target=(431 132)  # the middle of the colour to get
yours=(543 132)   # the middle of the bars' colour
hint=(383 252 208 28)
grey='#C0C0C0'

expect_width 607 "opened with --retos"
shoot
expect_px 2 2 "$grey" "the form's background"
expect_px "${target[@]}" '#FF0000' "challenge 1, red"
expect_px "${yours[@]}" '#000000' "the lights, all off"
expect_words yes "${hint[@]}" "challenge 1 shows no hint"
expect_words yes 383 288 208 60 "what the file gave is not said"

# 1. Red: the focus is on the red light; End.
keys End
expect_px "${yours[@]}" '#FF0000' "the bars' colour after red 255"
expect_words no "${hint[@]}" "a hint once reached"
# Back round the end of the keyboard order: the close picture, Terminar, Siguiente.
keys shift+Tab shift+Tab shift+Tab
expect_mark 383 372 "\"Siguiente\""
keys Return
expect_px "${target[@]}" '#00FFFF' "challenge 2, cyan"
expect_px "${yours[@]}" '#FF0000' "the bars as they stood"
expect_words yes "${hint[@]}" "challenge 2 shows no hint"

# 2. Cyan: on past Terminar and the close picture to the red light; red off, green and blue up.
keys Tab Tab Tab Home Tab End Tab End
expect_px "${yours[@]}" '#00FFFF' "the bars' colour after cyan"
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
expect_mark 383 372 "\"Siguiente\" again"
keys Return
expect_px "${target[@]}" '#000000' "challenge 3, black"

# 3. Black: all three lights off.
keys Tab Tab Tab Home Tab Home Tab Home
expect_px "${yours[@]}" '#000000' "the bars' colour after black"
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
keys Return
# The summary in the challenge's place: a white box with its lines.
expect_px 500 330 '#FFFFFF' "the summary's box"
expect_words yes 390 45 180 60 "the summary shows no lines"
expect_area no 383 96 96 72 '#00FFFF' "the colour to get, behind the summary"

# 4. Closed: Terminar is done with, so on past the summary to the close picture, Space.
keys Tab Tab space
expect_width 367 "closed"
expect_pixel 2 2 "$grey" "the form's background after closing"

# 5. Opened again from the window's menu, its last entry: the first challenge again.
keys shift+F10
keys Up Return
expect_width 607 "opened from the menu"
expect_px "${target[@]}" '#FF0000' "challenge 1 again, from the start"

end_program
! grep -q . "$work/stderr.txt" || fail "the program said something on standard error"
echo "challenges: a teacher's set played to the end with the keyboard passed"
