#!/usr/bin/env bash
# Builds one flavour: "plain" (default) or "sanitize" (AddressSanitizer + UBSan).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
flavour="${1:-plain}"
case "$flavour" in
    plain) flags=(-DQV_SANITIZE=OFF) ;;
    sanitize) flags=(-DQV_SANITIZE=ON) ;;
    *) echo "usage: $0 [plain|sanitize]" >&2; exit 2 ;;
esac
cmake -S "$root" -B "$root/build/$flavour" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" >/dev/null
cmake --build "$root/build/$flavour" -j "$(nproc)"
