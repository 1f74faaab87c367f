#!/usr/bin/env bash
# Builds the Debian package, checks its control fields and contents, unpacks it into a fresh root and
# checks the unpacked tree and its launcher.
# Usage: deb_test.sh <cpack> <build folder> <source folder> <version>
set -euo pipefail
cpack="$1"
build="$2"
source="$3"
version="$4"
# shellcheck source=tests/packaging/common.sh
. "$(dirname "$0")/common.sh"
need dpkg dpkg-deb dpkg-shlibdeps file readelf desktop-file-validate appstreamcli

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
arch="$(dpkg --print-architecture)"
deb="$work/out/velmo_${version}_$arch.deb"
[ -f "$deb" ] || { ls "$work/out" >&2; fail "no package velmo_${version}_$arch.deb"; }

field() { dpkg-deb -f "$deb" "$1"; }
row=""
# field | what it must match (an extended regular expression)
rows=(
    "Package|^velmo$"
    "Version|^$version$"
    "Architecture|^$arch$"
    "Section|^education$"
    "Maintainer|^[^<>]*[^ <>]( <[^@>]+@[^>]+>)?$"
    "Depends|(^|, )libqt6widgets6( |,|$)"
    "Depends|(^|, )libqt6gui6( |,|$)"
    "Depends|(^|, )libqt6core6( |,|$)"
    "Depends|(^|, )qt6-qpa-plugins( |,|$)"
    "Depends|(^|, )libc6( |,|$)"
)
for row in "${rows[@]}"; do
    name="${row%%|*}"
    field "$name" | grep -Eq "${row#*|}" || fail "$name is '$(field "$name")'"
done
dpkg-deb -f "$deb" >"$work/control"
no_placeholder_address "$work/control"
description="$(field Description)"
[ "$(wc -l <<<"$description")" -ge 3 ] || fail "the description has no long text: $description"
grep -q 'mezcla' <<<"$description" || fail "the description is not the Spanish one: $description"

# Every file owned by root and under /usr.
dpkg-deb -c "$deb" >"$work/contents"
if awk '$2 != "root/root"' "$work/contents" | grep .; then fail "files not owned by root"; fi
if awk '{print $6}' "$work/contents" | grep -Ev '^\./(usr/.*)?$'; then fail "files outside /usr"; fi

dpkg-deb -x "$deb" "$work/root"
file -b "$work/root/usr/bin/velmo" | grep -q ', stripped' || fail "velmo is not stripped"
if readelf -d "$work/root/usr/bin/velmo" | grep -E 'R(UN)?PATH'; then fail "velmo has a library path"; fi
check_tree "$work/root/usr" "$source" "$version"
check_launcher "$work/root/usr"
echo "Depends: $(field Depends)"
echo "package, unpacked tree and launcher: ok"
