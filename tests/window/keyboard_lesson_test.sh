#!/usr/bin/env bash
# A lesson with the keyboard only, in a real window: set the red light, show the examples, load
# one into both experiments, leave the examples, save the seen colour, select and delete it, open
# and close the information and the about text. After each step the window's pixels (labels, the
# seen colour, tubes, swatches, focus marks) and "colora" are checked.
# Usage: keyboard_lesson_test.sh <velmo> <data folder>
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
velmo="$(realpath "$1")"
data="$(realpath "$2")"
source "$here/x_support.sh"
need_x
enter_scratch
cp "$data/colorpre" "$work/"
: >"$work/colora"
cd "$work"

"$velmo" 2>"$work/stderr.txt" &
pid=$!
win="$(window_of "$pid")"
[ -n "$win" ] || fail "no window"
xdotool windowactivate --sync "$win" 2>/dev/null || true
wait_first_frame

# The focus mark on the control whose left edge is at (X, Y): black, then white inside it.
expect_mark() {  # expect_mark X Y WHAT
  expect_px "$1" "$2" '#000000' "$3: the mark's black ring"
  expect_px "$(($1 + 1))" "$2" '#000000' "$3: the mark's black ring"
  expect_px "$(($1 + 2))" "$2" '#FFFFFF' "$3: the mark's white ring"
}
no_mark() {  # no_mark X Y WHAT
  [ "$(px "$(($1 + 2))" "$2")" != '#FFFFFF' ] || fail "$3 still shows the focus mark"
}
empty='#EFEFEF'  # the button face of an empty swatch
seen=(324 78)    # the middle of the seen-colour square

shoot
expect_mark 40 58 "at start, the red light bar"

# 1. The red light to 200: End takes it to 255, then 55 steps back.
keys End $(printf 'Left %.0s' $(seq 55))
expect_px "${seen[@]}" '#C80000' "the seen colour after red 200"
expect_area yes 24 50 10 14 '#FFFFFF' "the red label does not show three digits"
expect_colora '' "after moving a light"

# 2. Show the examples: nine stops on, past the bars and the buttons, to "Ejemplos de color".
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Return
expect_px 61 150 '#FF0000' "example 1 in swatch 0"
expect_px 157 150 '#FF00FF' "example 5 in swatch 4"
expect_px 61 163 "$empty" "the lower row while the examples are shown"
expect_mark 193 134 "the focus handed on to \"Cerrar ejemplos\""

# 3. Example 5 into both experiments: on to the palette, four swatches right, Enter.
keys Tab
expect_mark 54 150 "the palette's stop on swatch 0"
keys Right Right Right Right
expect_mark 150 150 "swatch 4"
no_mark 54 150 "swatch 0"
expect_px "${seen[@]}" '#C80000' "the seen colour before Enter"
keys Return
expect_px "${seen[@]}" '#FF00FF' "the seen colour after loading example 5"
expect_px 157 290 '#FF00FF' "the magenta tube, full"
expect_px 177 290 '#C0C0C0' "the yellow tube, empty"
expect_px 253 295 '#FF00FF' "the bucket's magenta"
expect_area yes 22 234 10 14 '#000000' "the magenta share does not read 100"
expect_px 149 150 '#FF00FF' "swatch 4 without its border, selected"
expect_mark 150 150 "swatch 4 after Enter"

# 4. Leave the examples: back one stop to "Cerrar ejemplos".
keys shift+Tab Return
expect_px 61 150 "$empty" "swatch 0 with no saved colour"
expect_px 157 150 "$empty" "swatch 4 with no saved colour"
expect_mark 54 150 "the focus handed on to the palette"
expect_colora '' "after leaving the examples"

# 5. Save the seen colour: back past the disabled buttons to "Guardar color visto".
keys shift+Tab shift+Tab
expect_mark 16 156 "\"Guardar color visto\""
keys Return
expect_colora ' 2 5 5 , 0 , 2 5 5 \r \n' "after saving"
expect_px 61 150 '#FF00FF' "the saved colour in swatch 0"

# 6. Select it: on past "Ejemplos de color" to the palette, Enter.
keys Tab Tab Return
expect_px 53 150 '#FF00FF' "swatch 0 without its border, selected"
expect_mark 54 150 "swatch 0 after Enter"

# 7. Delete it: back past "Ejemplos de color" to "Eliminar color seleccionado".
keys shift+Tab shift+Tab
expect_mark 321 156 "\"Eliminar color seleccionado\""
keys Return
expect_colora '' "after deleting"
expect_px 61 150 "$empty" "swatch 0 after deleting"
expect_mark 145 134 "the focus handed on to \"Ejemplos de color\""

# 8. The information: back to "Información", Enter; the theory text from its top; Tab never
# reaches what the panel covers; then on to the close picture, Space.
keys shift+Tab shift+Tab shift+Tab
expect_mark 48 372 "\"Información\""
keys Return
expect_area no 54 146 16 10 "$empty" "the panel over the swatches: swatch 0 still shows"
expect_area yes 54 146 16 10 '#FFFFFF' "the panel over the swatches: no paper there"
expect_area yes 5 9 130 16 '#0000C0' "the theory text's first line is not at the top"
expect_area no 200 9 100 16 '#0000C0' "the first line is not the theory text's heading"
keys Tab Tab Tab Tab End
keys Tab Tab
expect_mark 176 371 "the close picture"
keys space
expect_px "${seen[@]}" '#FF00FF' "the seen colour after the panel, no bar moved by End"
expect_px 157 290 '#FF00FF' "the magenta tube after the panel"
expect_px 177 290 '#C0C0C0' "the yellow tube after the panel"
expect_mark 48 372 "the focus back on \"Información\""

# 9. The about text: on to "Acerca de Velmo", Enter, then the close picture.
keys Tab Return
expect_area yes 200 9 100 16 '#0000C0' "the about text's first line is not shown"
keys Tab space
expect_px 61 150 "$empty" "swatch 0 after the about text"
expect_mark 280 372 "the focus back on \"Acerca de Velmo\""
expect_colora '' "at the end"

end_program
echo "keyboard lesson: lights, examples, loading, saving, selecting, deleting and both panels passed"
