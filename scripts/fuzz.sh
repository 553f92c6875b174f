#!/usr/bin/env bash
# Runs each libFuzzer harness of fuzz/ (specification files, tabelor2.cfg,
# polynomial files) for a while: fuzz.sh [SECONDS] (5 by default, each).
# Needs clang; without clang++ it says so and does nothing. Builds build/fuzz,
# starts from the example and test files, and keeps what the fuzzer finds in
# build/fuzz/corpus/<harness>, so that a later run goes on from there.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-5}
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: no clang++ here, the harnesses are not run"
  exit 0
fi
bash scripts/build.sh fuzz

# Seeds: every file of the repository that each reader is meant to take.
seeds=build/fuzz/seeds
rm -rf "$seeds"
mkdir -p "$seeds"/{specification,configuration,polynomial}
copy_seeds() {  # copy_seeds HARNESS FILE...
  local harness=$1 i=0
  shift
  for file in "$@"; do
    [ -f "$file" ] && cp "$file" "$seeds/$harness/$((i += 1))-$(basename "$file")"
  done
}
copy_seeds specification examples/*.txt golden/inputs/specs/*.txt tabelor/shell/testdata/* \
  golden/expected/tabelor-batch-*/files/*.txt
copy_seeds configuration golden/inputs/config/* golden/expected/*/files/tabelor2.cfg
copy_seeds polynomial golden/expected/*/files/*.pol golden/expected/*/files/*.num golden/expected/*/files/*.den

status=0
for harness in specification configuration polynomial; do
  corpus=build/fuzz/corpus/$harness
  mkdir -p "$corpus"
  echo "=== fuzzing the $harness reader for ${seconds} s ==="
  build/fuzz/bin/${harness}_fuzz -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/${harness}-" "$corpus" "$seeds/$harness" 2>&1 |
    grep -E '^(stat::number_of_executed_units|==[0-9]+==|SUMMARY|fuzz check failed|artifact_prefix|Test unit written)' || true
  [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
done
exit $status
