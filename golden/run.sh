#!/usr/bin/env bash
# Golden comparison of whole-program behaviour.
#
#   golden/run.sh [--update] [--jobs N] BIN_DIR [SESSION...]
#
# Runs every session of golden/sessions (or only those named) with the programs
# found in BIN_DIR, each in a fresh scratch folder with a fixed environment, and
# compares its transcript, its exit status and every file it left in the folder
# with golden/expected/<session>/ byte for byte. Prints a unified diff of the
# first differing file of each differing session (or names the binary file that
# differs) and exits with status 1 on any difference.
# With --update, golden/expected is rewritten from the runs instead (only for an
# intended change of behaviour; read the diff of golden/expected before committing).
#
# Session file (golden/sessions/<name>.session), one directive a line; '#' starts
# a comment line:
#   program NAME            tabelor, sym-approx, asym-approx or multiband-approx
#   args WORD...            command-line arguments (split at blanks)
#   env NAME=VALUE          added to the fixed environment (may be repeated)
#   graphics                FILTER_GRAPHICS=png and FILTER_PNG_DIR=. (the scratch folder)
#   timeout SECONDS         per-session limit (default 60)
#   copy SOURCE [NAME]      golden/inputs/SOURCE placed in the scratch folder as NAME
#   file NAME               an inline file: the lines that follow, each beginning
#   | text                  with "| " (or a lone "|" for an empty line)
#   keys                    the rest of the file is the standard input, written as:
#     blanks and line ends are ignored, '#' starts a comment to the end of the line,
#     <Enter> <Esc> <Space> <Tab> <Backspace> <Ctrl-Q> <Up> <Down> <Left> <Right>
#     <Home> <End> <Ins> <Del> <Lt> (a '<') <Gt> (a '>') <Hash> (a '#') are those keys,
#     <Enter*7> repeats a key, and every other character is typed as it is.
#
# Expected result of a session (golden/expected/<name>/):
#   status   the exit status
#   output   standard output and standard error, interleaved as written
#   files/   every file the session left in its scratch folder (absent if none)
# GOLDEN_KEEP=1 keeps the work folder (keys, scratch folders, results) and names it.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
sessions_dir=$here/sessions
inputs_dir=$here/inputs
expected_dir=$here/expected

update=0
jobs=$(nproc 2>/dev/null || echo 2)
while [ $# -gt 0 ]; do
  case "$1" in
    --update) update=1; shift ;;
    --jobs) jobs=$2; shift 2 ;;
    -h|--help) sed -n '2,/^set /p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    *) break ;;
  esac
done
if [ $# -lt 1 ]; then
  echo "usage: golden/run.sh [--update] [--jobs N] BIN_DIR [SESSION...]" >&2
  exit 2
fi
bin_dir=$(cd "$1" && pwd) || { echo "golden: no folder $1" >&2; exit 2; }
shift

if [ $# -gt 0 ]; then
  names=("$@")
else
  names=()
  for f in "$sessions_dir"/*.session; do names+=("$(basename "$f" .session)"); done
fi

max_file_kb=32768  # 32 MB

work=$(mktemp -d "${TMPDIR:-/tmp}/golden.XXXXXX")
[ -n "${GOLDEN_KEEP:-}" ] && echo "golden: work folder $work" >&2 || trap 'rm -rf "$work"' EXIT

fail() {  # session, message: the session cannot be run as written
  echo "golden: $1: $2" >&2
  return 1
}

# The bytes of one <Name> key token, or nothing for an unknown name.
key_bytes() {
  case "$1" in
    Enter) printf '\n' ;;
    Esc) printf '\033' ;;
    Space) printf ' ' ;;
    Tab) printf '\t' ;;
    Backspace) printf '\177' ;;
    Ctrl-Q) printf '\021' ;;
    Up) printf '\033[A' ;;
    Down) printf '\033[B' ;;
    Right) printf '\033[C' ;;
    Left) printf '\033[D' ;;
    Home) printf '\033[H' ;;
    End) printf '\033[F' ;;
    Ins) printf '\033[2~' ;;
    Del) printf '\033[3~' ;;
    Lt) printf '<' ;;
    Hash) printf '#' ;;
    Gt) printf '>' ;;
    *) return 1 ;;
  esac
}

# Writes the key bytes of the keys section (text on stdin) to the file $2.
write_keys() {
  local session=$1 out=$2 text="" line
  while IFS= read -r line || [ -n "$line" ]; do
    line=${line%%#*}
    text+=${line//[[:space:]]/}
  done
  : > "$out"
  local re='^([^<>]*)<([A-Za-z-]+)(\*([0-9]+))?>(.*)$' name count bytes i
  while [[ $text =~ $re ]]; do
    printf '%s' "${BASH_REMATCH[1]}" >> "$out"
    name=${BASH_REMATCH[2]}
    count=${BASH_REMATCH[4]:-1}
    text=${BASH_REMATCH[5]}
    # (the x keeps a line end from being dropped by the command substitution)
    bytes=$(key_bytes "$name" && printf x) || { fail "$session" "unknown key <$name>"; return 1; }
    bytes=${bytes%x}
    # A lone Esc directly followed by [ or O would read as an escape sequence.
    if [ "$name" = Esc ]; then
      case "$text" in '['*|O*) fail "$session" "<Esc> followed by '${text:0:1}' reads as an escape sequence"; return 1 ;; esac
    fi
    for ((i = 0; i < count; i++)); do printf '%s' "$bytes" >> "$out"; done
  done
  case "$text" in *'<'*|*'>'*) fail "$session" "malformed key token near '${text:0:20}'"; return 1 ;; esac
  printf '%s' "$text" >> "$out"
}

# Runs one session; leaves its result in $work/results/<name>/.
run_session() {
  local name=$1 file=$sessions_dir/$1.session
  [ -f "$file" ] || { fail "$name" "no session file $file"; return 1; }
  local dir=$work/run/$name
  local scratch=$dir/scratch result=$work/results/$name
  mkdir -p "$scratch" "$result"
  local program="" limit=60 line lineno=0 inline="" keys_from=0
  local -a args=() env=()
  while IFS= read -r line || [ -n "$line" ]; do
    lineno=$((lineno + 1))
    if [ -n "$inline" ]; then
      case "$line" in
        '| '*) printf '%s\n' "${line#| }" >> "$scratch/$inline"; continue ;;
        '|') printf '\n' >> "$scratch/$inline"; continue ;;
        *) inline="" ;;
      esac
    fi
    case "$line" in
      ''|'#'*) ;;
      'program '*) program=${line#program } ;;
      'args '*) read -r -a args <<< "${line#args }" ;;
      'env '*) env+=("${line#env }") ;;
      graphics) env+=(FILTER_GRAPHICS=png FILTER_PNG_DIR=.) ;;
      'timeout '*) limit=${line#timeout } ;;
      'copy '*)
        local -a words
        read -r -a words <<< "${line#copy }"
        local target=${words[1]:-$(basename "${words[0]}")}
        cp "$inputs_dir/${words[0]}" "$scratch/$target" || { fail "$name" "line $lineno: no input ${words[0]}"; return 1; } ;;
      'file '*) inline=${line#file }; : > "$scratch/$inline" ;;
      keys) keys_from=$((lineno + 1)); break ;;
      *) fail "$name" "line $lineno: unknown directive: $line"; return 1 ;;
    esac
  done < "$file"
  [ -n "$program" ] || { fail "$name" "no program"; return 1; }
  [ -x "$bin_dir/$program" ] || { fail "$name" "no program $bin_dir/$program"; return 1; }
  if [ "$keys_from" -gt 0 ]; then
    tail -n "+$keys_from" "$file" | write_keys "$name" "$dir/keys" || return 1
  else
    : > "$dir/keys"
  fi
  # The fixed environment: nothing of the caller's but the sanitizers' options.
  local -a base=(PATH=/usr/local/bin:/usr/bin:/bin "HOME=$scratch" LC_ALL=C.UTF-8)
  [ -n "${ASAN_OPTIONS:-}" ] && base+=("ASAN_OPTIONS=$ASAN_OPTIONS")
  [ -n "${UBSAN_OPTIONS:-}" ] && base+=("UBSAN_OPTIONS=$UBSAN_OPTIONS")
  local status
  # A runaway session is stopped by the time limit and by a limit on the size of
  # every file it writes (its transcript included): it ends with SIGXFSZ.
  (cd "$scratch" && ulimit -f "$max_file_kb" &&
    exec timeout -k 5 "$limit" env -i "${base[@]}" "${env[@]}" "$bin_dir/$program" "${args[@]}") \
    < "$dir/keys" > "$result/output" 2>&1
  status=$?
  case $status in
    124) echo "golden: $name: timed out after $limit s" >&2 ;;
    153) echo "golden: $name: stopped for writing more than $max_file_kb kB into one file" >&2 ;;
  esac
  echo "$status" > "$result/status"
  if [ -n "$(ls -A "$scratch")" ]; then mv "$scratch" "$result/files"; fi
}

# Shows how the result of a session differs from its expected result; false if it does.
compare_session() {
  local name=$1 expected=$expected_dir/$1 result=$work/results/$1
  if [ ! -d "$expected" ]; then
    echo "=== $name: no expected result (run with --update to record it)"
    return 1
  fi
  local differences
  differences=$(diff -r -q "$expected" "$result" 2>&1) && return 0
  echo "=== $name: differs"
  local first=1 a b
  while IFS= read -r line; do
    local shown=${line//"$expected_dir"\//expected/}
    echo "  ${shown//"$work/results"\//now/}"
    if [ $first -eq 1 ] && [[ $line =~ ^Files\ (.*)\ and\ (.*)\ differ$ ]]; then
      first=0
      a=${BASH_REMATCH[1]}
      b=${BASH_REMATCH[2]}
      # diff names a binary file (a PNG) instead of showing it
      diff -u --label "expected/${a#"$expected_dir"/}" --label "now/${b#"$work/results"/}" "$a" "$b" | head -n 200
    fi
  done <<< "$differences"
  return 1
}

start=$(date +%s.%N)
pids=()
for name in "${names[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  run_session "$name" &
  pids+=($!)
done
broken=0
for pid in "${pids[@]}"; do wait "$pid" || broken=1; done
elapsed=$(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "%.2f", e - s }')
[ $broken -eq 0 ] || { echo "golden: a session could not be run" >&2; exit 2; }

if [ $update -eq 1 ]; then
  mkdir -p "$expected_dir"
  for name in "${names[@]}"; do
    rm -rf "${expected_dir:?}/$name"
    cp -a "$work/results/$name" "$expected_dir/$name"
  done
  if [ $# -eq 0 ]; then  # every session run: drop results of sessions that no longer exist
    for dir in "$expected_dir"/*/; do
      [ -f "$sessions_dir/$(basename "$dir").session" ] || rm -rf "$dir"
    done
  fi
  echo "golden: ${#names[@]} sessions recorded in $elapsed s"
  exit 0
fi

status=0
for name in "${names[@]}"; do compare_session "$name" || status=1; done
if [ $# -eq 0 ]; then
  for dir in "$expected_dir"/*/; do
    [ -d "$dir" ] || continue
    [ -f "$sessions_dir/$(basename "$dir").session" ] || { echo "=== $(basename "$dir"): expected result without a session"; status=1; }
  done
fi
if [ $status -eq 0 ]; then
  echo "golden: ${#names[@]} sessions as expected ($elapsed s)"
else
  echo "golden: differences found ($elapsed s); if the change of behaviour is intended, review it and run golden/run.sh --update"
fi
exit $status
