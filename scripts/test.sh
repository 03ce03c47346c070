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
