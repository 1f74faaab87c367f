#!/usr/bin/env bash
# Each folder of the program includes only the folders its arrows reach, and only forms/qt and app
# include Qt. Every library exports the project's root as its include folder, so linking alone would
# not stop model/ from including palette/. First the check is tried on small trees that break a rule,
# then it is run on the project.
# Usage: include_arrows_test.sh <source folder>
set -euo pipefail

# folder | the other project folders it may include (the arrows, followed to their ends) | qt if it
# may include Qt
rules=(
    "model||"
    "forms||"
    "palette|forms model|"
    "challenges|palette forms model|"
    "ui|challenges palette forms model|"
    "forms/qt|forms|qt"
    "forms/web|forms|"
    "forms/posix|forms|"
    "app|ui challenges palette forms model forms/qt forms/posix assets|qt"
    "app/web|ui challenges palette forms model forms/web|"
)
# Folders whose sources may include anything: they are not part of the program (node_modules
# holds the npm packages of the tests).
unchecked='^(tests|bench|build[^/]*|node_modules|\.git|\.cache)(/|$)'
project_folders='^(model|palette|challenges|forms|ui|app|assets)/'

rule_for() {  # rule_for FOLDER: prints "allowed|qt" for the folder, or fails when it has no row
    local row
    for row in "${rules[@]}"; do
        if [ "${row%%|*}" = "$1" ]; then
            echo "${row#*|}"
            return 0
        fi
    done
    return 1
}

# check ROOT: prints one line for each include that breaks a rule; fails when there is any.
check() {
    local root="$1" file folder rule allowed qt line number target included bad=0
    while IFS= read -r file; do
        folder="${file%/*}"
        if ! rule=$(rule_for "$folder"); then
            echo "$file: the folder $folder has no row in the include arrows"
            bad=1
            continue
        fi
        allowed=" $folder ${rule%|*} "
        qt="${rule#*|}"
        while IFS=: read -r number line; do
            [[ "$line" =~ include[[:space:]]*[\<\"]([^\>\"]*) ]] || continue
            target="${BASH_REMATCH[1]}"
            if [[ "$target" =~ ^(Q[A-Za-z0-9]+|Qt[A-Za-z0-9]*/.*|qpa/.*)$ ]]; then
                if [ "$qt" != qt ]; then
                    echo "$file:$number: $folder may not include Qt ($target)"
                    bad=1
                fi
                continue
            fi
            if [[ "$target" =~ $project_folders ]]; then
                included="${target%/*}"
            elif [[ "$line" == *\"* && "$target" != */* ]]; then
                included="$folder"
            else
                continue
            fi
            if [[ "$allowed" != *" $included "* ]]; then
                echo "$file:$number: $folder may not include $included ($target)"
                bad=1
            fi
        done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$root/$file" || true)
    done < <(cd "$root" && find . -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \
        -o -name '*.c' \) | sed 's|^\./||' | grep -Ev "$unchecked" | sort)
    return $bad
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# name | file | its include line | what the check must say (empty: nothing, it passes)
cases=(
    "model reaches up to palette|model/mixture.cpp|#include \"palette/palette.h\"|model may not include palette"
    "forms reaches up to ui|forms/window.h|#include \"ui/form1.h\"|forms may not include ui"
    "forms reaches its own binding|forms/surface.h|#include \"forms/qt/colours.h\"|forms may not include forms/qt"
    "the browser binding uses the Qt one|forms/web/module.cpp|#include \"forms/qt/fonts.h\"|forms/web may not include forms/qt"
    "palette reaches up to ui|palette/palette.cpp|#  include <ui/form1.h>|palette may not include ui"
    "palette reaches up to the challenges|palette/palette.cpp|#include \"challenges/session.h\"|palette may not include challenges"
    "the challenges reach up to ui|challenges/session.cpp|#include \"ui/form1.h\"|challenges may not include ui"
    "the challenges down to palette, forms and model|challenges/teacher_file.cpp|#include \"palette/colour_file.h\"|"
    "ui reaches up to app|ui/form1.cpp|#include \"app/pictures.h\"|ui may not include app"
    "the browser's program includes Qt|app/web/main.cpp|#include <QApplication>|app/web may not include Qt"
    "the core includes Qt|ui/layout.cpp|#include <QString>|ui may not include Qt"
    "the core includes a Qt module header|model/estimate.cpp|#include <QtCore/qglobal.h>|model may not include Qt"
    "a folder without arrows|widgets/button.cpp|#include <vector>|the folder widgets has no row"
    "ui down to palette, forms and model|ui/form1.cpp|#include \"palette/palette.h\"|"
    "its own header, named alone|palette/number.cpp|#include \"number.h\"|"
    "the program's main reaches every layer and Qt|app/main.cpp|#include <QApplication>|"
    "the Qt binding includes Qt|forms/qt/widgets.cpp|#include <QWidget>|"
    "the standard library and the system|forms/posix/files.cpp|#include <sys/stat.h>|"
)
for row in "${cases[@]}"; do
    IFS='|' read -r name file include expected <<<"$row"
    tree="$scratch/tree"
    rm -rf "$tree"
    mkdir -p "$tree/$(dirname "$file")" "$tree/tests"
    printf '#pragma once\n\n%s\n' "$include" >"$tree/$file"
    # The tests may include anything.
    printf '#include <QWidget>\n#include "app/pictures.h"\n' >"$tree/tests/anything_test.cpp"
    if said="$(check "$tree")"; then
        [ -z "$expected" ] || fail "$name: the check passed"
    else
        [ -n "$expected" ] || fail "$name: the check failed: $said"
        [[ "$said" == "$file"*"$expected"* ]] || fail "$name: the check said: $said"
    fi
done

check "$1" || fail "includes against the arrows above"
echo "include arrows: every folder includes only what its arrows allow"
