#!/usr/bin/env bash
# The main job: sets up and builds as the test command does, then lets tabelor
# compute the bundled example table in batch mode on a scratch copy and prints
# the resulting table file. The bundled example itself is never written.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash scripts/setup.sh
bash scripts/build.sh release

example="$root/examples/butterworth_a_cauer.txt"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$example" "$scratch/tabela.txt"

echo "=== tabelor tabela.txt (a copy of examples/$(basename "$example")) ==="
# Batch mode reads nothing from the keyboard; should it fall back to its menu,
# the empty input ends it (status 255) instead of waiting.
status=0
(cd "$scratch" && "$root/build/release/bin/tabelor" tabela.txt < /dev/null) || status=$?
if [ "$status" -ne 0 ]; then
  echo "demo: tabelor ended with status $status" >&2
  exit "$status"
fi

echo
echo "=== the table file ==="
cat "$scratch/tabela.txt"
if grep -q "Tabela näo calculada" "$scratch/tabela.txt"; then
  echo "demo: the table was not computed" >&2
  exit 1
fi
