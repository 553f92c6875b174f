#!/usr/bin/env bash
# Runs each libFuzzer harness of fuzz/ for a while: fuzz.sh [SECONDS] [HARNESS...]
# (5 seconds by default, each; every harness when none is named). The readers:
# specification, configuration, polynomial; the computations behind them:
# specification_computation (a specification to its table file) and
# configuration_computation (a configuration to a fixed table).
# Needs clang (scripts/setup.sh installs it): without clang++, or where a
# harness cannot be built or run, it fails. Builds build/fuzz, starts from the
# example and test files, and keeps what the fuzzer finds in
# build/fuzz/corpus/<harness>, so that a later run goes on from there.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-5}
shift || true
harnesses=("$@")
[ ${#harnesses[@]} -gt 0 ] || harnesses=(specification configuration polynomial specification_computation
                                         configuration_computation)
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: no clang++ here (scripts/setup.sh installs it): the harnesses cannot run" >&2
  exit 1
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
copy_seeds specification examples/*.txt golden/inputs/specs/*.txt tabelor/shell/testdata/*.t* \
  tabelor/shell/testdata/hostile/*.txt golden/expected/tabelor-batch-*/files/*.txt
copy_seeds configuration golden/inputs/config/* golden/expected/*/files/tabelor2.cfg tabelor/shell/testdata/hostile/*.cfg
copy_seeds polynomial golden/expected/*/files/*.pol golden/expected/*/files/*.num golden/expected/*/files/*.den
# The computing harnesses start from the same files as their readers.
cp -r "$seeds/specification" "$seeds/specification_computation"
cp -r "$seeds/configuration" "$seeds/configuration_computation"

status=0
for harness in "${harnesses[@]}"; do
  if [ ! -x "build/fuzz/bin/${harness}_fuzz" ]; then
    echo "fuzz: no harness ${harness}" >&2
    status=1
    continue
  fi
  corpus=build/fuzz/corpus/$harness
  mkdir -p "$corpus"
  echo "=== fuzzing $harness for ${seconds} s ==="
  # The fuzzer's own status decides (with pipefail, "|| true" would hide it).
  set +e
  build/fuzz/bin/${harness}_fuzz -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/${harness}-" "$corpus" "$seeds/$harness" 2>&1 |
    grep -E '^(stat::number_of_executed_units|==[0-9]+==|SUMMARY|fuzz check failed|artifact_prefix|Test unit written)'
  fuzzer_status=${PIPESTATUS[0]}
  set -e
  [ "$fuzzer_status" -eq 0 ] || { echo "fuzz: $harness failed (status $fuzzer_status)" >&2; status=1; }
done
exit $status
