#!/usr/bin/env bash
# Installs what the player needs (scripts/setup.sh) and builds the player
# alone (plain or sanitize), showing a line of progress per tenth of the
# build so that a long first build is not silent; on failure the end of the
# compiler's output goes to standard error.
# usage: build-player.sh [plain|sanitize]
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
flavour="${1:-plain}"
"$root/scripts/setup.sh" || exit 1
build_log="$(mktemp)"
trap 'rm -f "$build_log"' EXIT
if ! "$root/scripts/build.sh" "$flavour" quorvane 2>&1 | tee "$build_log" |
        awk 'match($0, /^\[ *[0-9]+%\] (Building|Linking)/) { p = int(substr($0, 2, RLENGTH - 3) / 10) * 10;
             if (p > last) { printf "  built %d %%\n", p; fflush(); last = p } }'; then
    tail -n 30 "$build_log" >&2
    echo "build failed" >&2
    exit 1
fi
