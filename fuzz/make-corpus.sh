#!/bin/sh
# Writes every datagram the recorded servers sent as one seed file.
# Usage: fuzz/make-corpus.sh OUTPUT_DIR
set -eu
out=${1:?usage: make-corpus.sh OUTPUT_DIR}
traces=$(dirname "$0")/../tests/data/server-traces
mkdir -p "$out"
n=0
for trace in "$traces"/*.txt; do
    grep '^< ' "$trace" | cut -d' ' -f3- | while IFS= read -r message; do
        n=$((n + 1))
        printf '%s' "$message" > "$out/$(basename "$trace" .txt)-$n"
    done
done
ls "$out" | wc -l
