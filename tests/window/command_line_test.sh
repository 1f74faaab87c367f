#!/usr/bin/env bash
# The command line works without any display, and refuses what it does not know.
# Usage: command_line_test.sh <velmo> <version>
set -uo pipefail
velmo="$1"
version="$2"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
run() {  # run ARGS...: sets out, err and code, with no display at all
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$velmo" "$@" 2>/tmp/velmo-cl-err.$$)"
  code=$?
  err="$(cat /tmp/velmo-cl-err.$$)"
  rm -f /tmp/velmo-cl-err.$$
}

run --help
[ "$code" = 0 ] || fail "--help exits with $code"
grep -q '^Uso: velmo' <<<"$out" || fail "--help says: $out"

run -h
[ "$code" = 0 ] || fail "-h exits with $code"

run --version
[ "$code" = 0 ] && [ "$out" = "Mezcla de colores Velmo $version" ] || fail "--version says: $out ($code)"

run --colores
[ "$code" = 2 ] || fail "an unknown option exits with $code"
grep -q 'opción desconocida «colores»' <<<"$err" || fail "an unknown option says: $err"

run colora
[ "$code" = 2 ] || fail "an argument exits with $code"
grep -q 'argumento inesperado «colora»' <<<"$err" || fail "an argument says: $err"
echo "command line: --help, --version, unknown options and arguments passed"
