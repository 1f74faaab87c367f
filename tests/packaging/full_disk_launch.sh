#!/usr/bin/env bash
# The launcher's first copy on a full disk: no empty or cut-off colorpre is left, and the next
# start, with room again, copies it whole. Runs in a mount table of its own (unshare -m), where
# a small tmpfs stands for the user's full disk.
# Usage: unshare -m --propagation private full_disk_launch.sh <installed prefix> <work folder>
set -euo pipefail
prefix="$1"
work="$2"
fail() {
    echo "FAIL: full disk: $*" >&2
    exit 1
}

# The installed launcher beside a stand-in for the program, which only says where it ran.
tree="$work/tree"
mkdir -p "$tree/bin" "$tree/share"
cp "$prefix/bin/velmo-lanzador" "$tree/bin/"
cp -r "$prefix/share/velmo" "$tree/share/"
printf '#!/bin/sh\npwd >"%s/ran"\n' "$work" >"$tree/bin/velmo"
chmod +x "$tree/bin/velmo"

disk="$work/disk"
mkdir -p "$disk"
mount -t tmpfs -o size=16k tmpfs "$disk"
mkdir "$disk/home"
head -c 1M /dev/zero >"$disk/filler" 2>/dev/null || :
folder="$disk/home/.local/share/velmo"
launch() {
    rm -f "$work/ran"
    env -u XDG_DATA_HOME HOME="$disk/home" "$tree/bin/velmo-lanzador" 2>"$work/launch.err" ||
        fail "the launcher failed: $(cat "$work/launch.err")"
    [ "$(cat "$work/ran" 2>/dev/null)" = "$folder" ] || fail "the program did not start in $folder"
}

launch
[ ! -e "$folder/colorpre" ] || fail "a colorpre of $(stat -c %s "$folder/colorpre") bytes was left"
leftovers="$(find "$folder" -name '.*' -newer "$tree/bin/velmo")"
[ -z "$leftovers" ] || fail "temporary files were left: $leftovers"

rm "$disk/filler"
launch
cmp -s "$prefix/share/velmo/colorpre" "$folder/colorpre" || fail "colorpre was not copied once there was room"
cmp -s "$prefix/share/velmo/colora" "$folder/colora" || fail "colora was not copied"
umount "$disk"
echo "first copy on a full disk: ok"
