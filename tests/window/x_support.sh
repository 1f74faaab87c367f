# Helpers of the tests that drive the program in a real X window. `enter_scratch` sets `work` (the
# scratch folder) and `pid` (the program's process, once started); the caller sets `win` (the
# window's id, once found).

need_x() {  # without an X display, xdotool and ImageMagick the test is skipped
  if [ -z "${DISPLAY:-}" ] || ! command -v xdotool >/dev/null || ! command -v import >/dev/null; then
    echo "no X display or tools; skipped"
    exit 77
  fi
}
enter_scratch() {  # a fresh folder in `work`; at exit the program in `pid` is ended, the folder removed
  work="$(mktemp -d)"
  pid=""
  trap 'if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
}

fail() {  # with VELMO_FAILED_SHOT=<file>, the last screenshot is kept there
  echo "FAIL: $*" >&2
  if [ -n "${VELMO_FAILED_SHOT:-}" ] && [ -f "$work/shot.png" ]; then
    cp "$work/shot.png" "$VELMO_FAILED_SHOT"
  fi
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
expect_px() {  # expect_px X Y COLOUR WHAT: in the last screenshot, or within ten seconds on a busy machine
  local got
  for _ in $(seq 100); do
    got="$(px "$1" "$2")"
    [ "$got" = "$3" ] && return
    sleep 0.1
    shoot
  done
  fail "$4 at ($1, $2) is $got, not $3"
}
expect_pixel() {  # expect_pixel X Y COLOUR WHAT: in a new screenshot
  shoot
  expect_px "$@"
}
expect_colora() {  # expect_colora BYTES WHAT: now, or soon after on a busy machine
  local got
  for _ in $(seq 100); do
    got="$(od -An -c colora | tr -s ' ' | tr -d '\n')"
    [ "$got" = "$1" ] && return
    sleep 0.1
  done
  fail "$2: colora holds '$got'"
}
wait_first_frame() {  # the first frame may take a moment on a busy machine
  for _ in $(seq 200); do
    [ "$(pixel 2 2)" = '#C0C0C0' ] && return
    sleep 0.1
  done
  fail "no first frame"
}
has_colour() {  # has_colour X Y WIDTH HEIGHT COLOUR: whether the area of the last screenshot holds it
  convert "$work/shot.png" -crop "$3x$4+$1+$2" -depth 8 -format %c histogram:info:- | grep -q "$5"
}
expect_area() {  # expect_area yes|no X Y WIDTH HEIGHT COLOUR WHAT: the area holds the colour or not
  local want="$1"
  shift
  for _ in $(seq 100); do
    if has_colour "$1" "$2" "$3" "$4" "$5"; then [ "$want" = yes ] && return; else [ "$want" = no ] && return; fi
    sleep 0.1
    shoot
  done
  fail "$6"
}
window_of() {  # window_of PID: the program's window once it shows (nothing after 20 s)
  timeout 20 xdotool search --sync --onlyvisible --pid "$1" --name '^Mezcla de colores Velmo$' | head -n 1
}
keys() {  # keys KEY...: typed on the keyboard, then a moment for the window to answer
  xdotool key --delay 15 "$@"
  sleep 0.3
  shoot
}
end_program() {  # ends the program in `pid` and shows what it said on standard error, if anything
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
  if grep -q . "$work/stderr.txt"; then
    echo "standard error:" >&2
    cat "$work/stderr.txt" >&2
  fi
}
