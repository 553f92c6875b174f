#!/usr/bin/env bash
# Configures and builds one flavour of the suite: build.sh release|sanitize|fuzz
# (fuzz: the libFuzzer harnesses of fuzz/, with clang; nothing else is built there)
# CMAKE_BUILD_PARALLEL_LEVEL, when set, limits the parallel compile jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

flavour=${1:-release}
target=()
case "$flavour" in
  release)  dir=build/release;  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) dir=build/sanitize; flags=(-DCMAKE_BUILD_TYPE=Debug -DFILTER_SANITIZE=ON -DFILTER_BENCHMARKS=OFF) ;;
  fuzz)     dir=build/fuzz;     flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DFILTER_FUZZ=ON
                                       -DFILTER_TESTS=OFF -DFILTER_BENCHMARKS=OFF)
            target=(--target fuzzers) ;;
  *) echo "usage: build.sh release|sanitize|fuzz" >&2; exit 2 ;;
esac
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
cmake -S . -B "$dir" "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$jobs" "${target[@]}"
