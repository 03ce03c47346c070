#!/bin/sh
# Writes the seeds of a fuzz target, one file each: for parse_fuzzer every
# datagram the recorded servers sent; with --heard, for hear_fuzzer, what
# follows "(hear TIME " in them and in fuzz/heard-seeds.txt (the team's own
# coded messages, as a game's text log had them).
# Usage: fuzz/make-corpus.sh [--heard] OUTPUT_DIR
set -eu
heard=no
if [ "${1:-}" = "--heard" ]; then
    heard=yes
    shift
fi
out=${1:?usage: make-corpus.sh [--heard] OUTPUT_DIR}
here=$(dirname "$0")
traces=$here/../tests/data/server-traces
mkdir -p "$out"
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
    n=0
    while IFS= read -r message; do
        n=$((n + 1))
        printf '%s' "$message" > "$out/team-$n"
    done < "$here/heard-seeds.txt"
fi
ls "$out" | wc -l
