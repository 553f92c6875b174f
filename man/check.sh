#!/usr/bin/env bash
# Checks the manual pages of the build: check.sh BIN_DIR MAN_DIR
#  - man renders each page (80 columns) without a warning;
#  - every term of the program's --help lists (options, environment, exit
#    statuses) appears in its rendered page, so that the two do not drift apart.
set -uo pipefail
bin=$1
pages=$2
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
    /^(Opçöes|Ambiente|Códigos de término):$/ { list = 1; next }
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
[ $status -eq 0 ] && echo "manual pages: all render and match --help"
exit $status
