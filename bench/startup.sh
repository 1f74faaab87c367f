#!/usr/bin/env bash
# Times the program and the bare Qt window from process start to the first painted frame, side by
# side, and reports the medians, their ratio, and the peak memory of both.
# Usage: bench/startup.sh <build folder> [runs]   (uses $DISPLAY if set, else the offscreen platform)
# VELMO_ARGS are the program's arguments and BARE_SCALE the bare window's QT_SCALE_FACTOR, to
# compare the program at a zoom with a bare window as big: VELMO_ARGS="--escala 200" BARE_SCALE=2.
set -euo pipefail
build="$(realpath "${1:?build folder}")"
runs="${2:-21}"
velmo="$build/app/velmo"
bare="$build/bench/bare_window"
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
top="$(cd "$(dirname "$0")/.." && pwd)"
cp "$top/data/colora" "$top/data/colorpre" "$work/"
export XDG_CONFIG_HOME="$work/config"  # no zoom kept from an earlier run
read -r -a velmo_args <<<"${VELMO_ARGS:-}"

once() {  # once PROGRAM [ARGUMENTS...]: prints "milliseconds kilobytes"
  local out="$work/frame"
  rm -f "$out"
  local start
  start="$(date +%s%N)"
  (cd "$work" && VELMO_FIRST_FRAME="$out" "$@" >/dev/null 2>&1)
  read -r end rss <"$out"
  awk -v s="$start" -v e="$end" -v r="$rss" 'BEGIN { printf "%.2f %d\n", (e - s) / 1e6, r }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

bare_run=("$bare")
[ -z "${BARE_SCALE:-}" ] || bare_run=(env QT_SCALE_FACTOR="$BARE_SCALE" "$bare")
once "${bare_run[@]}" >/dev/null  # warm the caches for both
once "$velmo" "${velmo_args[@]}" >/dev/null
: >"$work/v"
: >"$work/b"
for _ in $(seq "$runs"); do
  once "$velmo" "${velmo_args[@]}" >>"$work/v"
  once "${bare_run[@]}" >>"$work/b"
done
vt="$(cut -d' ' -f1 "$work/v" | median)"
bt="$(cut -d' ' -f1 "$work/b" | median)"
vm="$(cut -d' ' -f2 "$work/v" | median)"
bm="$(cut -d' ' -f2 "$work/b" | median)"
platform="${QT_QPA_PLATFORM:-xcb}"
echo "platform $platform, $runs runs each${VELMO_ARGS:+, velmo $VELMO_ARGS}${BARE_SCALE:+, bare window at QT_SCALE_FACTOR=$BARE_SCALE}, medians:"
printf "  velmo        %8.2f ms  %8d kB peak\n" "$vt" "$vm"
printf "  bare window  %8.2f ms  %8d kB peak\n" "$bt" "$bm"
awk -v a="$vt" -v b="$bt" -v c="$vm" -v d="$bm" 'BEGIN { printf "  ratio        %8.3f     %8.3f\n", a / b, c / d }'
