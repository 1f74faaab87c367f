#!/usr/bin/env bash
# Times the program and the bare Qt window from process start to the first painted frame, side by
# side, and reports the medians, their ratio, and the peak memory of both.
# Usage: bench/startup.sh <build folder> [runs]   (uses $DISPLAY if set, else the offscreen platform)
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

once() {  # once PROGRAM: prints "milliseconds kilobytes"
  local out="$work/frame"
  rm -f "$out"
  local start
  start="$(date +%s%N)"
  (cd "$work" && VELMO_FIRST_FRAME="$out" "$1" >/dev/null 2>&1)
  read -r end rss <"$out"
  awk -v s="$start" -v e="$end" -v r="$rss" 'BEGIN { printf "%.2f %d\n", (e - s) / 1e6, r }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

once "$bare" >/dev/null  # warm the caches for both
once "$velmo" >/dev/null
: >"$work/v"
: >"$work/b"
for _ in $(seq "$runs"); do
  once "$velmo" >>"$work/v"
  once "$bare" >>"$work/b"
done
vt="$(cut -d' ' -f1 "$work/v" | median)"
bt="$(cut -d' ' -f1 "$work/b" | median)"
vm="$(cut -d' ' -f2 "$work/v" | median)"
bm="$(cut -d' ' -f2 "$work/b" | median)"
platform="${QT_QPA_PLATFORM:-xcb}"
echo "platform $platform, $runs runs each, medians:"
printf "  velmo        %8.2f ms  %8d kB peak\n" "$vt" "$vm"
printf "  bare window  %8.2f ms  %8d kB peak\n" "$bt" "$bm"
awk -v a="$vt" -v b="$bt" -v c="$vm" -v d="$bm" 'BEGIN { printf "  ratio        %8.3f     %8.3f\n", a / b, c / d }'
