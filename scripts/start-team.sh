#!/usr/bin/env bash
# Starts a team of eleven against a running simulation server, goalie first.
# usage: start-team.sh [HOST] [PORT] [TEAM]   (defaults: localhost 6000 Quorvane)
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
host="${1:-localhost}"
port="${2:-6000}"
team="${3:-Quorvane}"

# The player alone: the team needs neither the tests nor their libraries
# (the build keeps the test targets it already has, so a test run that
# starts a team leaves them in place). QUORVANE_BUILD=sanitize starts the
# player built with AddressSanitizer and UndefinedBehaviorSanitizer instead,
# whose reports go to the players' standard error.
flavour="${QUORVANE_BUILD:-plain}"
case "$flavour" in
    plain|sanitize) ;;
    *) echo "QUORVANE_BUILD must be plain or sanitize, not $flavour" >&2; exit 2 ;;
esac
"$root/scripts/setup.sh" || exit 1
player="$root/build/$flavour/quorvane"
[ -x "$player" ] || echo "Building the player in $root/build/$flavour (a first build takes about 2 minutes on 8 cores, 6 on 2)..."
# The compiler's progress, a line per tenth of the build, so a long first build is not silent.
build_log="$(mktemp)"
if ! "$root/scripts/build.sh" "$flavour" quorvane 2>&1 | tee "$build_log" |
        awk 'match($0, /^\[ *[0-9]+%\] (Building|Linking)/) { p = int(substr($0, 2, RLENGTH - 3) / 10) * 10;
             if (p > last) { printf "  built %d %%\n", p; fflush(); last = p } }'; then
    tail -n 30 "$build_log" >&2
    echo "build failed" >&2
    rm -f "$build_log"
    exit 1
fi
rm -f "$build_log"

team_dir="$root/team"
mkdir -p "$team_dir/logs"
cd "$team_dir"   # the players read and write their files relative to the team's folder

# Named after the team, so that two teams started from this checkout keep them apart.
out="logs/$team-player"
pids=()
for i in $(seq 1 11); do
    args=(-host "$host" -port "$port" -team_name "$team")
    [ "$i" -eq 1 ] && args+=(-goalie on)
    "$player" "${args[@]}" >"$out$i.out" 2>"$out$i.err" &
    pids+=($!)
    # The goalie must get shirt number 1, so it connects alone first.
    [ "$i" -eq 1 ] && sleep 1 || sleep 0.1
done
echo "Started team $team: 11 players against $host:$port (output in $team_dir/logs/)"

failed=0
for i in $(seq 1 11); do
    wait "${pids[$((i - 1))]}"
    status=$?
    if [ "$status" -eq 255 ]; then
        echo "player $i could not connect to the server at $host:$port: $(tail -n 1 "$out$i.err")" >&2
        failed=1
    elif [ "$status" -ne 0 ]; then
        echo "player $i ended early with status $status (see $team_dir/$out$i.err)" >&2
        failed=1
    fi
done
if grep -qs "Sanitizer" "$out"*.err; then
    echo "sanitizer reports in: $(grep -ls "Sanitizer" "$out"*.err | tr '\n' ' ')" >&2
    failed=1
fi
if [ "$failed" -eq 0 ]; then
    if grep -qs "The server went silent before the end of the game" "$out"*.err; then
        echo "The server at $host:$port went silent before the end of the game; all 11 players of $team shut down."
    else
        echo "All 11 players of $team shut down normally."
    fi
fi
exit "$failed"
