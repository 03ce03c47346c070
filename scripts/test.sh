#!/usr/bin/env bash
# Sets up, builds plainly and with the sanitizers, and runs every test in both builds.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
jobs="$(nproc)"
for flavour in plain sanitize; do
    echo "== $flavour build =="
    "$root/scripts/build.sh" "$flavour"
    echo "== $flavour tests =="
    (cd "$root/build/$flavour" && ctest --output-on-failure -j "$jobs")
done
# Timings are reported from the plain build only; sanitizers would distort them.
bench="$root/build/plain/quorvane_bench"
if [ -x "$bench" ]; then
    echo "== benchmarks (plain build) =="
    "$bench" --benchmark_min_time=0.05
fi
