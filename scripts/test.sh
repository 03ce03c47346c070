#!/usr/bin/env bash
# Sets up, builds with the sanitizers and runs every test there; then builds
# plainly what needs optimised code (the tests that start the real programs,
# and the benchmarks) and runs that.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" --tests
jobs="$(nproc)"
export QV_TESTS=ON

echo "== sanitize build =="
"$root/scripts/build.sh" sanitize
echo "== sanitize tests: every test =="
(cd "$root/build/sanitize" && ctest --output-on-failure -j "$jobs")

echo "== plain build =="
"$root/scripts/build.sh" plain quorvane quorvane-replay quorvane_process_tests quorvane_game_tests quorvane_bench
echo "== plain tests: the programs themselves =="
(cd "$root/build/plain" && ctest --output-on-failure -j "$jobs" -L process)
echo "== plain tests: a real game, alone (skipped without a server) =="
if [ -z "${RCSSSERVER:-}" ] && ! command -v rcssserver >/dev/null; then
    echo "No simulation server found, so the game test is skipped: set RCSSSERVER to the rcssserver binary" \
         "or put rcssserver on the PATH (../shared/rcssserver/install.sh builds one into /opt/rcssserver/bin)."
fi
(cd "$root/build/plain" && ctest --output-on-failure -L game)

# The fuzz targets with clang, when it is there, so that the way to fuzz
# longer keeps building: built, and a short run of each on its seeds.
if command -v clang++ >/dev/null; then
    echo "== fuzz targets (clang) =="
    CXX=clang++ cmake -S "$root" -B "$root/build/fuzz" -DQV_TESTS=OFF >/dev/null
    cmake --build "$root/build/fuzz" -j "$jobs" --target parse_fuzzer hear_fuzzer init_fuzzer formation_fuzzer
    for kind in parse hear init formation; do
        corpus="$root/build/fuzz/seeds-$kind"
        rm -rf "$corpus"
        # A datagram is at most 4096 bytes; the team's formation file is longer.
        max_len=4096
        case "$kind" in
            parse) seeds=() ;;
            hear) seeds=(--heard) ;;
            formation) seeds=(--formation); max_len=32768 ;;
            *) seeds=("--$kind") ;;
        esac
        sh "$root/fuzz/make-corpus.sh" "${seeds[@]}" "$corpus" >/dev/null
        log="$root/build/fuzz/$kind.log"
        "$root/build/fuzz/${kind}_fuzzer" -close_fd_mask=3 -max_len="$max_len" -runs=20000 "$corpus" 2>"$log" \
            || { cat "$log"; exit 1; }
        echo "${kind}_fuzzer: $(grep '^Done' "$log")"
    done
fi

# Timings are reported from the plain build only; sanitizers would distort them.
echo "== benchmarks (plain build) =="
"$root/build/plain/quorvane_bench" --benchmark_min_time=0.05
