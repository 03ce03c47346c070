#!/usr/bin/env bash
# Starts a team of eleven against a running simulation server, goalie first.
# usage: start-team.sh [HOST] [PORT] [TEAM]   (defaults: localhost 6000 Quorvane)
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
host="${1:-localhost}"
port="${2:-6000}"
team="${3:-Quorvane}"

# The arguments first, before anything is built or started. The team name
# follows the player's own rule: one the server takes (at most 15
# characters) that is also a plain word in the logs' file names.
fail() { echo "start-team.sh: $*" >&2; exit 2; }
if command -v getent >/dev/null && ! getent ahostsv4 "$host" >/dev/null; then
    fail "the host $host is not known"
fi
[[ "$port" =~ ^[0-9]{1,5}$ ]] && [ "$port" -ge 1 ] && [ "$port" -le 65535 ] ||
    fail "the port must be a number in 1..65535, not \"$port\""
[[ "$team" =~ ^[A-Za-z0-9_-]{1,15}$ ]] ||
    fail "\"$team\" is no team name: 1 to 15 letters, digits, '_' or '-'"

# The player alone: the team needs neither the tests nor their libraries
# (the build keeps the test targets it already has, so a test run that
# starts a team leaves them in place). QUORVANE_BUILD=sanitize starts the
# player built with AddressSanitizer and UndefinedBehaviorSanitizer instead,
# whose reports go to the players' standard error.
flavour="${QUORVANE_BUILD:-plain}"
case "$flavour" in
    plain|sanitize) ;;
    *) fail "QUORVANE_BUILD must be plain or sanitize, not $flavour" ;;
esac

team_dir="$root/team"
mkdir -p "$team_dir/logs"
# One team of a name at a time from this checkout: two would write the same logs.
exec 8>"$team_dir/logs/.$team.lock"
flock -n 8 || fail "a team named $team is already running from $root; give this one another name"

player="$root/build/$flavour/quorvane"
if [ ! -x "$player" ] || [ -n "$(find "$root/src" "$root/CMakeLists.txt" -newer "$player" -print -quit)" ]; then
    # Measured on 8 cores: 90 s idle, 20 minutes at a load of 30 to 45.
    echo "Building the player in $root/build/$flavour (a first build takes 1.5 minutes on 8 idle cores, far longer on a busy machine)..."
    # A server that already waits kicks off about 10 s after it started, with or without this team.
    if [[ "$host" =~ ^(localhost|127\..*)$ ]] && command -v ss >/dev/null &&
            [ -n "$(ss -Hlun "sport = :$port" 2>/dev/null)" ]; then
        echo "start-team.sh: a server is already waiting on port $port: it will kick off without this team while it builds." >&2
        echo "start-team.sh: build first ($root/scripts/build-player.sh $flavour), then start the server and the team." >&2
    fi
fi
"$root/scripts/build-player.sh" "$flavour" || exit 1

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

# The last line a player wrote on his standard error, other than the server's silence.
cause() { grep -v "The server went silent before the end of the game" "$out$1.err" | tail -n 1; }

failed=0
reported=()
for i in $(seq 1 11); do
    wait "${pids[$((i - 1))]}"
    status=$?
    if [ "$status" -eq 255 ]; then
        echo "player $i could not connect to the server at $host:$port: $(tail -n 1 "$out$i.err")" >&2
        failed=1
    elif [ "$status" -ne 0 ]; then
        echo "player $i ended early with status $status: $(tail -n 1 "$out$i.err") (see $team_dir/$out$i.err)" >&2
        failed=1
    elif [ -n "$(cause "$i")" ]; then
        reported+=("$i")
    fi
done
if grep -qs "Sanitizer" "$out"*.err; then
    echo "sanitizer reports in: $(grep -ls "Sanitizer" "$out"*.err | tr '\n' ' ')" >&2
    failed=1
fi
if [ "$failed" -eq 0 ]; then
    if [ ${#reported[@]} -gt 0 ]; then
        echo "All 11 players of $team shut down, ${#reported[@]} of them after reporting errors:" >&2
        for i in "${reported[@]}"; do
            echo "  player $i: $(cause "$i") (see $team_dir/$out$i.err)" >&2
        done
    elif grep -qs "The server went silent before the end of the game" "$out"*.err; then
        echo "The server at $host:$port went silent before the end of the game; all 11 players of $team shut down."
    else
        echo "All 11 players of $team shut down normally."
    fi
fi
exit "$failed"
