#!/usr/bin/env bash
# A compiler and linker launcher that adds one line per run to cpu_time.log in the build folder
# (ninja runs each command there): user and system seconds, wall seconds, and what was made.
# The processor time, unlike the wall time of a shared machine, says what a compile costs.
# Needs /usr/bin/time (Debian's package time). From the project's folder, with empty build folders:
#   CMAKE_CXX_COMPILER_LAUNCHER="$PWD/bench/cpu_time.sh" CMAKE_CXX_LINKER_LAUNCHER="$PWD/bench/cpu_time.sh" \
#     scripts/test
#   awk '{s += $1 + $2} END {print s}' build/cpu_time.log
set -euo pipefail
made="" previous=""
for argument in "$@"; do
  [ "$previous" = -o ] && made="$argument"
  previous="$argument"
done
exec /usr/bin/time -a -o "$PWD/cpu_time.log" -f "%U %S %e $made" "$@"
