#!/usr/bin/env bash
# Plays N whole games of the team against another team's command on a local
# server, keeps every game's logs and prints the figures per game and in all.
# usage: evaluate.sh OPPONENT_COMMAND [N] [OUT_DIR]
#   OPPONENT_COMMAND  starts the other team, like a match.sh team command: it
#                     finds the server at "$RCSS_HOST" "$RCSS_PORT", e.g.
#                     '/opt/sparring/bin/start-sparring.sh "$RCSS_HOST" "$RCSS_PORT" Sparring'
#   N                 games (default 3); the team kicks off in the odd ones
#                     (left side) and the opponent in the even ones
#   OUT_DIR           where the games' folders go (default a new folder in /tmp)
# Environment: HALF_CYCLES (default 3000), HALVES (default 2), PORT (default
# 6000), EVAL_TEAM (our team's name, default Quorvane), SERVER_OPTS (more
# match.sh --server-opt values, blank-separated), FIRST_GAME (the first game's
# number, default 1: two runs on two ports can share one OUT_DIR, e.g. games
# 1-2 on one and FIRST_GAME=3 with another EVAL_TEAM on the other, so that
# the players' logs stay apart; the last to end prints the totals of every
# game in OUT_DIR).
# The games run through ../shared/rcssserver/match.sh when it is beside the
# checkout, else through rcssserver on the PATH (or $RCSSSERVER).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -ge 1 ] || { sed -n 2,20p "$0" >&2; exit 2; }
opponent="$1"
games="${2:-3}"
out="${3:-$(mktemp -d /tmp/quorvane-eval.XXXXXX)}"
half="${HALF_CYCLES:-3000}"
halves="${HALVES:-2}"
port="${PORT:-6000}"
team="${EVAL_TEAM:-Quorvane}"
first="${FIRST_GAME:-1}"
mkdir -p "$out"
ours="scripts/start-team.sh \"\$RCSS_HOST\" \"\$RCSS_PORT\" $team"

# Build once before the first game, with its progress: the server kicks off
# 10 s after it starts.
echo "evaluate: building the player"
"$root/scripts/build-player.sh" plain || {
    echo "evaluate: the player does not build" >&2; exit 1; }

kit="$root/../shared/rcssserver"
report="${GAME_REPORT:-$kit/game_report.py}"

# Without the kit: the server from $RCSSSERVER or the PATH, started as
# match.sh starts it (normal mode, auto mode, logs in the game's folder).
play_local() { # team_a team_b dir
    local server="${RCSSSERVER:-$(command -v rcssserver)}"
    [ -x "$server" ] || { echo "evaluate: no rcssserver (set RCSSSERVER)"; return 1; }
    mkdir -p "$3/conf"
    (cd "$3" && RCSS_CONF_DIR="$3/conf" exec "$server" server::port="$port" \
        server::coach_port=$((port + 1)) server::olcoach_port=$((port + 2)) server::synch_mode=false \
        server::auto_mode=true server::connect_wait=100 server::kick_off_wait=30 server::game_over_wait=10 \
        server::half_time=$((half / 10)) server::nr_normal_halfs="$halves" server::nr_extra_halfs=0 \
        server::penalty_shoot_outs=false server::game_logging=true server::game_log_version=5 \
        server::game_log_compression=0 server::game_log_dir=./ server::game_log_fixed=true \
        server::game_log_fixed_name=game server::text_logging=true server::text_log_compression=0 \
        server::text_log_dir=./ server::text_log_fixed=true server::text_log_fixed_name=game \
        CSVSaver::save=false >server.log 2>server.err) &
    local server_pid=$!
    sleep 1
    RCSS_HOST=127.0.0.1 RCSS_PORT="$port" setsid bash -c "$1" >"$3/team-a.log" 2>&1 &
    local a_pid=$!
    sleep 3
    RCSS_HOST=127.0.0.1 RCSS_PORT="$port" setsid bash -c "$2" >"$3/team-b.log" 2>&1 &
    local b_pid=$!
    wait "$server_pid"
    sleep 15
    kill -TERM -- -"$a_pid" -"$b_pid" 2>/dev/null
    wait "$a_pid" "$b_pid" 2>/dev/null
    if [ -f "$report" ]; then
        python3 "$report" "$3/game.rcg" "$3/game.rcl" --server-err "$3/server.err" --json >"$3/summary.json"
    fi
    return 0
}
extra=()
for o in ${SERVER_OPTS:-}; do extra+=(--server-opt "$o"); done
echo "evaluate: $games games of $halves x $half cycles against: $opponent"
echo "evaluate: logs in $out"
cd "$root"
last=$((first + games - 1))
for g in $(seq "$first" "$last"); do
    dir="$out/game$g"
    if [ $((g % 2)) -eq 1 ]; then a="$ours"; b="$opponent"; side=l; else a="$opponent"; b="$ours"; side=r; fi
    start=$(date +%s)
    touch "$out/game$g.start"
    echo "evaluate: game $g of $first-$last started at $(date +%T) (we play on the $side side)"
    if [ -x "$kit/match.sh" ]; then
        "$kit/match.sh" --team-a "$a" --team-b "$b" --port "$port" --out "$dir" \
            --half-cycles "$half" --halves "$halves" "${extra[@]}" >"$out/game$g.log" 2>&1
    else
        mkdir -p "$dir" && play_local "$a" "$b" "$dir" >"$out/game$g.log" 2>&1
    fi
    echo "$side" >"$dir/our-side"
    # The players' own logs (output, messages, actions) are rewritten by the
    # next game from this checkout: keep this game's with it.
    mkdir -p "$dir/players"
    find "$root/team/logs" -maxdepth 1 -type f \( -name "$team-player*" -o -name "*Log_${team}_*" \) -newer "$out/game$g.start" \
        -exec mv {} "$dir/players/" \; 2>/dev/null
    rm -f "$out/game$g.start"
    python3 "$root/scripts/evaluate_summary.py" --game "$dir" --side "$side" --formation "$root/team/formations.conf" ||
        echo "evaluate: game $g left no report (see $out/game$g.log)"
    echo "evaluate: game $g done in $(( $(date +%s) - start )) s"
done
python3 "$root/scripts/evaluate_summary.py" --total "$out" --formation "$root/team/formations.conf"
