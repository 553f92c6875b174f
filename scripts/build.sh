#!/usr/bin/env bash
# Configures and builds one flavour of the suite: build.sh release|sanitize
set -euo pipefail
cd "$(dirname "$0")/.."

flavour=${1:-release}
case "$flavour" in
  release)  dir=build/release;  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) dir=build/sanitize; flags=(-DCMAKE_BUILD_TYPE=Debug -DFILTER_SANITIZE=ON -DFILTER_BENCHMARKS=OFF) ;;
  *) echo "usage: build.sh release|sanitize" >&2; exit 2 ;;
esac
jobs=$(nproc)
cmake -S . -B "$dir" "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$jobs"
