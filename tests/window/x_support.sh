# Helpers of the tests that drive the program in a real X window. The caller sets `work` (its
# scratch folder, the working directory) and `win` (the window's id, once found).

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

shoot() {  # a screenshot of the window, which `px` reads
  import -window "$win" "$work/shot.png"
}
px() {  # px X Y: the colour of the last screenshot's pixel as #RRGGBB
  convert "$work/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}' | head -n 1
}
pixel() {  # pixel X Y: the colour of the window's pixel now
  shoot
  px "$1" "$2"
}
expect_px() {  # expect_px X Y COLOUR WHAT: in the last screenshot
  local got
  got="$(px "$1" "$2")"
  [ "$got" = "$3" ] || fail "$4 at ($1, $2) is $got, not $3"
}
expect_pixel() {  # expect_pixel X Y COLOUR WHAT: in a new screenshot
  shoot
  expect_px "$@"
}
expect_colora() {  # expect_colora BYTES WHAT
  local got
  got="$(od -An -c colora | tr -s ' ' | tr -d '\n')"
  [ "$got" = "$1" ] || fail "$2: colora holds '$got'"
}
wait_first_frame() {  # the first frame may take a moment on a busy machine
  for _ in $(seq 50); do
    [ "$(pixel 2 2)" = '#C0C0C0' ] && return
    sleep 0.1
  done
  fail "no first frame"
}
