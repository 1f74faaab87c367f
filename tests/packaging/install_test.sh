#!/usr/bin/env bash
# cmake --install into a fresh prefix, then the installed tree and its launcher.
# Usage: install_test.sh <cmake> <build folder> <source folder> <version>
set -euo pipefail
cmake="$1"
build="$2"
source="$3"
version="$4"
# shellcheck source=tests/packaging/common.sh
. "$(dirname "$0")/common.sh"
need desktop-file-validate appstreamcli file

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Not the build's own prefix: the launcher must find its files from wherever it is installed.
"$cmake" --install "$build" --prefix "$work/prefix" >"$work/install.log" ||
    { cat "$work/install.log" >&2; fail "cmake --install"; }
check_tree "$work/prefix" "$source" "$version"
check_launcher "$work/prefix"
# A small full disk needs a mount table of the test's own, which only root may make.
if [ "$(id -u)" -eq 0 ] && unshare -m --propagation private true 2>/dev/null; then
    unshare -m --propagation private bash "$(dirname "$0")/full_disk_launch.sh" "$work/prefix" "$work"
else
    echo "no private mount table here: the first copy on a full disk is not tried"
fi
echo "installed tree and launcher: ok"
