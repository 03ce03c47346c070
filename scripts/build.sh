#!/usr/bin/env bash
# Builds one flavour: "plain" (default) or "sanitize" (AddressSanitizer +
# UBSan), all of it or only the targets named. QV_TESTS (AUTO, ON or OFF)
# says whether the tests and benchmarks are part of it.
# usage: build.sh [plain|sanitize] [TARGET...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
flavour="${1:-plain}"
case "$flavour" in
    plain) flags=(-DQV_SANITIZE=OFF) ;;
    sanitize) flags=(-DQV_SANITIZE=ON) ;;
    *) echo "usage: $0 [plain|sanitize] [TARGET...]" >&2; exit 2 ;;
esac
shift $(( $# > 0 ? 1 : 0 ))
targets=()
for t in "$@"; do targets+=(--target "$t"); done

dir="$root/build/$flavour"
mkdir -p "$dir"
# Two teams started at once from one checkout share the build: one at a time.
exec 9>"$dir/.build-lock"
flock 9
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_TESTS="${QV_TESTS:-AUTO}" "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
