#!/usr/bin/env bash
# Installs whatever the build still lacks on a Debian machine: what the
# player needs, and with --tests what the tests and benchmarks need too.
# usage: setup.sh [--tests]
set -euo pipefail

packages=(g++ cmake make flex bison libfl-dev)
case "${1:-}" in
    "") ;;
    # clang and its runtime build the fuzz targets (libFuzzer).
    --tests) packages+=(libgtest-dev libbenchmark-dev clang libclang-rt-dev) ;;
    *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
