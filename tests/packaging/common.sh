# shellcheck shell=bash
# Checks shared by the install test and the package test: the installed tree under a prefix, and the
# launcher started from it. Sourced; the caller sets "work" to its temporary folder.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# need TOOL...: skip the test when a tool is missing (scripts/deps test installs them all).
need() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "$tool is not installed; skipped"
            exit 77
        fi
    done
}

# no_placeholder_address FILE...: no address that leads nowhere, such as one at example.org.
no_placeholder_address() {
    if grep -HnE '[@.]example\.(org|com|net)' "$@"; then fail "a placeholder address in $*"; fi
}

# validate_desktop FILE: no errors and no warnings; hints are advice only.
validate_desktop() {
    local out
    out="$(desktop-file-validate "$1" 2>&1)" || fail "desktop-file-validate: $out"
    if grep -E '(error|warning):' <<<"$out"; then fail "desktop-file-validate on $1"; fi
    [ -z "$out" ] || echo "$out"
}

# check_tree PREFIX SOURCE VERSION: every installed file is where it belongs and is what it should be.
check_tree() {
    local prefix="$1" source="$2" version="$3" id=es.velmo.Mezcla
    local row path from
    # path | x for an executable, or the source file it must equal
    local rows=(
        "bin/velmo|x"
        "bin/velmo-lanzador|x"
        "share/velmo/colora|data/colora"
        "share/velmo/colorpre|data/colorpre"
        "share/applications/$id.desktop|packaging/$id.desktop"
        "share/metainfo/$id.metainfo.xml|packaging/$id.metainfo.xml"
        "share/icons/hicolor/16x16/apps/$id.png|assets/icon16.png"
        "share/icons/hicolor/32x32/apps/$id.png|assets/icon32.png"
        "share/icons/hicolor/48x48/apps/$id.png|assets/icon48.png"
        "share/icons/hicolor/256x256/apps/$id.png|assets/icon256.png"
        "share/doc/velmo/copyright|packaging/copyright"
    )
    for row in "${rows[@]}"; do
        path="${row%%|*}"
        from="${row#*|}"
        [ -f "$prefix/$path" ] || fail "$path is not installed"
        if [ "$from" = x ]; then
            [ -x "$prefix/$path" ] || fail "$path is not executable"
        else
            cmp -s "$source/$from" "$prefix/$path" || fail "$path differs from $from"
        fi
    done

    local size
    for size in 16 32 48 256; do
        file -b "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" |
            grep -q "^PNG image data, $size x $size," || fail "the ${size}x${size} icon has another size"
    done

    # The names that tie the entry, the icon and the metadata together.
    local desktop="$prefix/share/applications/$id.desktop"
    local metainfo="$prefix/share/metainfo/$id.metainfo.xml"
    validate_desktop "$desktop"
    grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
    local exec
    exec="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
    [ -x "$prefix/bin/$exec" ] || fail "the desktop entry runs '$exec', which is not installed"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "the metadata does not launch $id.desktop"
    # The whole tree, so that the metadata is checked against the installed desktop entry too.
    appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree on $prefix"

    local shown release
    shown="$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/velmo" --version)" ||
        fail "velmo --version exited with $?"
    [ "$shown" = "Mezcla de colores Velmo $version" ] || fail "velmo --version says '$shown'"
    release="$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)"
    [ "$release" = "$version" ] || fail "the metadata's newest release is '$release', not $version"
    env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/velmo" --help | grep -q '^Uso: velmo' ||
        fail "velmo --help"
}

# start_launcher PREFIX HOME XDG_DATA_HOME FOLDER: start the launcher as from the menu, with no
# display, and check that the program starts and still runs a second later, in FOLDER, from this
# prefix.
start_launcher() {
    local prefix="$1" home="$2" xdg="$3" folder="$4" pid cwd exe
    local xdg_env=(-u XDG_DATA_HOME)
    [ -z "$xdg" ] || xdg_env=("XDG_DATA_HOME=$xdg")
    mkdir -p "$home"
    (cd "$home" && exec env -u VELMO_FIRST_FRAME "${xdg_env[@]}" HOME="$home" \
        QT_QPA_PLATFORM=offscreen "$prefix/bin/velmo-lanzador" 2>"$work/launcher.err") &
    pid=$!
    # The launcher flushes its first copies to disk before it starts the program, which takes a
    # while on a busy disk: wait until the program runs, then a second more to see that it stays.
    local want
    want="$(readlink -f "$prefix/bin/velmo")"
    for _ in $(seq 100); do
        [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$want" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    sleep 1
    if ! kill -0 "$pid" 2>/dev/null; then
        cat "$work/launcher.err" >&2
        fail "the program started by the launcher ended within a second"
    fi
    cwd="$(readlink "/proc/$pid/cwd")"
    exe="$(readlink "/proc/$pid/exe")"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    [ "$cwd" = "$(readlink -f "$folder")" ] || fail "the program runs in '$cwd', not in $folder"
    [ "$exe" = "$(readlink -f "$prefix/bin/velmo")" ] || fail "the launcher started '$exe'"
}

# check_launcher PREFIX: the per-user folder for each way the user's data home can be set, and a
# user's saved colours survive the next start.
check_launcher() {
    local prefix="$1" installed="$1/share/velmo" row name home xdg folder
    # case | HOME | XDG_DATA_HOME (- for unset) | the per-user folder expected
    local rows=(
        "data home unset|$work/unset|-|$work/unset/.local/share/velmo"
        "data home set|$work/set/home|$work/set/data|$work/set/data/velmo"
        "relative data home ignored|$work/relative|data|$work/relative/.local/share/velmo"
    )
    for row in "${rows[@]}"; do
        IFS='|' read -r name home xdg folder <<<"$row"
        [ "$xdg" != - ] || xdg=""
        start_launcher "$prefix" "$home" "$xdg" "$folder"
        cmp -s "$installed/colora" "$folder/colora" || fail "$name: colora was not copied"
        cmp -s "$installed/colorpre" "$folder/colorpre" || fail "$name: colorpre was not copied"
    done

    # A second start with a saved colour and a deleted example file: keep the one, restore the other.
    folder="$work/unset/.local/share/velmo"
    head -n 1 "$installed/colorpre" >"$folder/colora"
    cp "$folder/colora" "$work/saved"
    rm "$folder/colorpre"
    start_launcher "$prefix" "$work/unset" "" "$folder"
    cmp -s "$work/saved" "$folder/colora" || fail "the launcher overwrote the user's colora"
    cmp -s "$installed/colorpre" "$folder/colorpre" || fail "a missing colorpre was not restored"
}
