#!/usr/bin/env bash
# Checks the manual pages of the build: check.sh BIN_DIR MAN_DIR
#  - man renders each page (80 columns) without a warning;
#  - every term of the program's --help lists (options, environment, exit
#    statuses) appears in its rendered page, so that the two do not drift apart;
#  - --help and the page are written in standard Portuguese spelling: 'ä', 'ö'
#    and 'ü' only inside quotes ("…" or «…»), where the programs' own screen
#    texts are quoted as they stand;
#  - tabelor's page explains every key of the JSON a run writes.
set -uo pipefail
bin=$(cd "$1" && pwd)
pages=$(cd "$2" && pwd)
export LC_ALL=C.UTF-8 MANWIDTH=80
status=0
for program in tabelor sym-approx asym-approx multiband-approx; do
  page="$pages/$program.1"
  if [ ! -s "$page" ]; then
    echo "$program: no manual page at $page"; status=1; continue
  fi
  warnings=$(man --warnings -l "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "$program: man warns:"; echo "$warnings"; status=1
  fi
  # Not on a terminal, man leaves out bold and underline.
  rendered=$(man -l "$page" 2>/dev/null)
  # The terms: in the lists of --help, what a line shows before its meaning.
  terms=$("$bin/$program" --help | awk '
    /^(Opções|Ambiente|Códigos de término):$/ { list = 1; next }
    /^$/ { list = 0 }
    list && /^  [^ ]/ { sub(/^  /, ""); sub(/  .*/, ""); print }')
  if [ -z "$terms" ]; then
    echo "$program: --help lists nothing"; status=1
  fi
  # A term is named where a line of the page begins with it (alone, or before a comma).
  while IFS= read -r term; do
    if ! awk -v term="$term" '
        { sub(/^ +/, "") }
        $0 == term || index($0, term ",") == 1 { found = 1 }
        END { exit !found }' <<<"$rendered"; then
      echo "$program: the manual page does not name \"$term\" of --help"; status=1
    fi
  done <<<"$terms"
done
# The letters of the programs' screen spelling, found outside quotes.
screen_spelling() {
  python3 -c '
import re, sys
text = re.sub(r"«[^»]*»", "", sys.stdin.read())
text = re.sub(r"\"[^\"]*\"", "", text)
for line in text.splitlines():
    if re.search("[äöüÄÖÜ]", line): print("  " + line.strip())'
}
for program in tabelor sym-approx asym-approx multiband-approx; do
  for source in "--help" "page"; do
    if [ "$source" = page ]; then text=$(man -l "$pages/$program.1" 2>/dev/null); else text=$("$bin/$program" --help); fi
    found=$(screen_spelling <<<"$text")
    if [ -n "$found" ]; then
      echo "$program: $source is not in standard spelling outside quotes:"; echo "$found"; status=1
    fi
  done
done

# Every key of tabelor's JSON, on the example table, is named in
# the page's source (the rendered page may hyphenate a long key).
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$(dirname "$0")/../examples/butterworth_a_cauer.txt" "$scratch/f.txt"
(cd "$scratch" && "$bin/tabelor" --json f.txt >/dev/null 2>&1)
keys=$(python3 -c '
import json, sys
def keys(o):
    if isinstance(o, dict):
        for k, v in o.items(): yield k; yield from keys(v)
    elif isinstance(o, list):
        for v in o: yield from keys(v)
print("\n".join(sorted(set(keys(json.load(open(sys.argv[1])))))))' "$scratch/f.json" 2>/dev/null)
if [ -z "$keys" ]; then
  echo "tabelor: no JSON to check the page against"; status=1
fi
while IFS= read -r key; do
  [ -z "$key" ] && continue
  if ! grep -q -- "\*$key\*" "$pages/tabelor.1.scd"; then
    echo "tabelor: the manual page does not explain the JSON key \"$key\""; status=1
  fi
done <<<"$keys"

[ $status -eq 0 ] && echo "manual pages: all render, match --help, are in standard spelling and explain the JSON"
exit $status
