#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal
# build and a build under AddressSanitizer + UndefinedBehaviorSanitizer; then
# each fuzzer (the file readers and the computations behind them, built with
# clang) runs for 3 seconds: a harness that cannot be built or run, or that
# finds a fault, fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=$(nproc)
status=0
for flavour in release sanitize; do
  echo "=== $flavour build ==="
  bash scripts/build.sh "$flavour"
  echo "=== $flavour tests ==="
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "build/$flavour" --output-on-failure -j "$jobs" || status=1
done
echo "=== fuzzing ==="
bash scripts/fuzz.sh 3 || status=1
exit $status
