#!/usr/bin/env bash
# Validates the desktop entry or the AppStream metadata as the desktop's own tools read them.
# Usage: validate.sh desktop|metainfo <file>
set -euo pipefail
# shellcheck source=tests/packaging/common.sh
. "$(dirname "$0")/common.sh"
case "$1" in
desktop)
    need desktop-file-validate
    validate_desktop "$2"
    ;;
metainfo)
    need appstreamcli
    # --no-net: the check must not depend on the network.
    appstreamcli validate --no-net --explain "$2"
    no_placeholder_address "$2"
    ;;
*) fail "unknown kind '$1'" ;;
esac
