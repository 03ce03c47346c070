#!/bin/sh
# Writes the seeds of a fuzz target, one file each: for parse_fuzzer every
# datagram the recorded servers sent and the trainer's texts of
# fuzz/trainer-seeds.txt; with --heard, for hear_fuzzer, what follows
# "(hear TIME " in them and in fuzz/heard-seeds.txt (the team's own coded
# messages, as a game's text log had them); with --init, for init_fuzzer,
# the first datagram of each recording and the replies of
# fuzz/init-seeds.txt (the real server's answers and their near misses);
# with --formation, for formation_fuzzer, the team's formation file.
# Usage: fuzz/make-corpus.sh [--heard|--init|--formation] OUTPUT_DIR
set -eu
kind=parse
case "${1:-}" in
    --heard) kind=heard; shift ;;
    --init) kind=init; shift ;;
    --formation) kind=formation; shift ;;
esac
heard=no
[ "$kind" = heard ] && heard=yes
out=${1:?usage: make-corpus.sh [--heard|--init|--formation] OUTPUT_DIR}
here=$(dirname "$0")
traces=$here/../tests/data/server-traces
mkdir -p "$out"
# One seed a line of a seeds file.
seeds_of() { # FILE PREFIX
    n=0
    while IFS= read -r message; do
        n=$((n + 1))
        printf '%s' "$message" > "$out/$2-$n"
    done < "$1"
}
case "$kind" in
    init)
        for trace in "$traces"/*.txt; do
            reply=$(grep -m 1 '^< ' "$trace" | cut -d' ' -f3-) || true
            if [ -n "$reply" ]; then
                printf '%s' "$reply" > "$out/$(basename "$trace" .txt)-reply"
            fi
        done
        seeds_of "$here/init-seeds.txt" init
        ls "$out" | wc -l
        exit 0 ;;
    formation)
        cp "$here/../team/formations.conf" "$out/team-formations"
        ls "$out" | wc -l
        exit 0 ;;
esac
for trace in "$traces"/*.txt; do
    n=0
    grep '^< ' "$trace" | cut -d' ' -f3- | while IFS= read -r message; do
        n=$((n + 1))
        if [ "$heard" = yes ]; then
            case "$message" in
                "(hear "*) printf '%s' "$message" | sed -E 's/^\(hear [0-9]+ //; s/\)$//' | tr -d '\n' > "$out/$(basename "$trace" .txt)-$n" ;;
            esac
        else
            printf '%s' "$message" > "$out/$(basename "$trace" .txt)-$n"
        fi
    done
done
if [ "$heard" = yes ]; then
    seeds_of "$here/heard-seeds.txt" team
else
    seeds_of "$here/trainer-seeds.txt" trainer
fi
ls "$out" | wc -l
