#!/bin/sh
# Usage: bench/startup/startup_vs_bare.sh BUILD_DIR
#
# Start-up of boltlen as a whole process, from launch until both windows are drawn (the main
# window loaded with its first calculation, the splash in front), side by side in one hyperfine
# run with a bare Qt program that draws an empty 727 x 630 window; then the peak memory of both
# with /usr/bin/time -v. Both run on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
# Builds nothing: give it a Release build tree with the targets startup_probe and bare_window.
# Goals: median wall time <= 1.15 x the bare window's, peak memory <= 1.3 x.
set -eu

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
probe=$(realpath "$1/bench/startup/startup_probe")
bare=$(realpath "$1/bench/startup/bare_window")
# Also shown: a bare window with one line of Japanese text, which pays the font set-up any
# window of Japanese text pays and the empty window does not.
text=$(realpath "$1/bench/startup/bare_text_window")
for program in "$probe" "$bare" "$text"; do
  [ -x "$program" ] || { echo "$0: $program is not built" >&2; exit 2; }
done
for tool in hyperfine /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is missing" >&2; exit 2; }
done
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# Qt's notes (a missing runtime folder, no raise() offscreen) are not what is measured.
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
export QT_LOGGING_RULES="${QT_LOGGING_RULES:-default.warning=false}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
cd "$work"

# Each must start and end on its own before its time means anything.
"$probe" || { echo "$0: startup_probe failed" >&2; exit 1; }
"$bare" || { echo "$0: bare_window failed" >&2; exit 1; }
"$text" || { echo "$0: bare_text_window failed" >&2; exit 1; }

hyperfine -N --warmup "${WARMUP:-10}" --runs "${RUNS:-100}" --export-json times.json \
  --command-name "boltlen start-up" "$probe" \
  --command-name "bare window" "$bare" \
  --command-name "bare window with text" "$text"

peak_kb() {
  best=
  # The largest of a few runs: the peak a user may meet.
  for run in 1 2 3 4 5; do
    /usr/bin/time -v "$1" > /dev/null 2> time.txt
    kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' time.txt)
    if [ -z "$best" ] || [ "$kb" -gt "$best" ]; then best=$kb; fi
  done
  echo "$best"
}
probe_kb=$(peak_kb "$probe")
bare_kb=$(peak_kb "$bare")
text_kb=$(peak_kb "$text")

medians=$(sed -n 's/.*"median": \([0-9.e+-]*\).*/\1/p' times.json)
probe_median=$(echo "$medians" | sed -n 1p)
bare_median=$(echo "$medians" | sed -n 2p)
text_median=$(echo "$medians" | sed -n 3p)
awk -v p="$probe_median" -v b="$bare_median" -v pk="$probe_kb" -v bk="$bare_kb" \
  -v t="$text_median" -v tk="$text_kb" 'BEGIN {
  printf "\n%-18s %12s %12s\n", "", "median wall", "peak RSS"
  printf "%-18s %9.1f ms %9.1f MB\n", "boltlen start-up", p * 1000, pk / 1024
  printf "%-18s %9.1f ms %9.1f MB\n", "bare window", b * 1000, bk / 1024
  printf "%-18s %9.1f ms %9.1f MB\n", "bare, one text", t * 1000, tk / 1024
  printf "\nwall ratio %.3f (goal <= 1.15), memory ratio %.3f (goal <= 1.3)\n", p / b, pk / bk
  printf "against the window with text: wall ratio %.3f, memory ratio %.3f\n", p / t, pk / tk
}'
