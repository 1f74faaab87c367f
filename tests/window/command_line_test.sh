#!/usr/bin/env bash
# The command line works without any display, refuses what it does not know, reports a help that
# could not be written, and a start with no screen to open ends with one Spanish line.
# Usage: command_line_test.sh <velmo> <version>
set -uo pipefail
velmo="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
version="$2"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# An empty runtime folder, so that no desktop's Wayland socket is found by its default name either.
mkdir -m 700 "$scratch/runtime" "$scratch/cwd"

# name | environment added to an empty display | arguments | standard output to (- for a pipe) |
# exit code | what standard output must match | what standard error must match (both extended
# regular expressions, over the whole text; empty for nothing at all)
no_screen='velmo: no se ha podido abrir ninguna pantalla; el programa necesita un escritorio gráfico'
cases=(
  "help||--help|-|0|^Uso: velmo .*-v, --version|"
  "short help||-h|-|0|^Uso: velmo|"
  "version||--version|-|0|^Mezcla de colores Velmo $version$|"
  "unknown option||--colores|-|2||^velmo: opción desconocida «colores»"
  "argument||colora|-|2||^velmo: argumento inesperado «colora»"
  "help names the zoom||--help|-|0|--escala N .*--proyector|"
  "help names the challenges||--help|-|0|--retos +abre los retos|"
  "challenges with no display||--retos|-|1||^$no_screen$"
  "zoom below 100||--escala 50|-|2||^velmo: la escala «50» no es un número de 100 a 400"
  "zoom not a number||--escala grande|-|2||^velmo: la escala «grande» no es un número de 100 a 400"
  "help names the views||--help|-|0|--vision NOMBRE .*protanopia.*acromatopsia|"
  "a view it does not know||--vision daltonismo|-|2||^velmo: la vista «daltonismo» no es normal, protanopia"
  "a view spelt with capitals||--vision Protanopia|-|2||^velmo: la vista «Protanopia» no es normal"
  "a view with no name||--vision|-|2||^velmo: falta el valor de «--vision»"
  "a known view still needs a screen||--vision tritanopia|-|1||^$no_screen$"
  "zoom without a value||--escala|-|2||^velmo: falta el valor de «--escala»"
  "projector with a value||--proyector=2|-|2||^velmo: la opción «--proyector» no lleva valor"
  "help with a value||--help=todo|-|2||^velmo: la opción «--help» no lleva valor"
  "help to a full disk||--help|/dev/full|1||^velmo: no se ha podido escribir la ayuda: .+$"
  "version to a full disk||--version|/dev/full|1||^velmo: no se ha podido escribir la versión: .+$"
  "no display|||-|1||^$no_screen$"
  "a display that does not answer|DISPLAY=:7999||-|1||^$no_screen$"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name environment arguments to code out_re err_re <<<"$row"
  if [ "$to" != - ] && ! [ -w "$to" ]; then
    echo "$name: $to is missing; skipped"
    continue
  fi
  command=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$scratch/runtime"
           $environment "$velmo" $arguments)
  if [ "$to" = - ]; then
    (cd "$scratch/cwd" && ulimit -c unlimited 2>/dev/null; exec "${command[@]}") \
      >"$scratch/out" 2>"$scratch/err"
  else
    (cd "$scratch/cwd" && exec "${command[@]}") >"$to" 2>"$scratch/err"
  fi
  got=$?
  out="$(cat "$scratch/out" 2>/dev/null)"
  err="$(cat "$scratch/err")"
  rm -f "$scratch/out"
  [ "$got" = "$code" ] || fail "$name: exit code $got, not $code; it said: $out$err"
  if [ -n "$out_re" ]; then
    [[ "$out" =~ $out_re ]] || fail "$name: standard output is: $out"
  fi
  if [ -n "$err_re" ]; then
    [[ "$err" =~ $err_re ]] || fail "$name: standard error is: $err"
  else
    [ -z "$err" ] || fail "$name: standard error is: $err"
  fi
  if [ -n "$(ls -A "$scratch/cwd")" ]; then fail "$name: left $(ls -A "$scratch/cwd")"; fi
done
echo "command line: every case passed"
