#!/bin/sh
# Usage: bench/batch/batch_vs_baseline.sh NEW/boltlen-calc BASELINE/boltlen-calc [ROWS]
#
# Rows per second and peak memory of `boltlen-calc --batch` on a bolt list of ROWS joints (a
# million by default), for a build under test beside a baseline build, on one processor
# (taskset -c 0) and on all. The machine is shared, so the two builds run in interleaved rounds
# (ROUNDS, 7 by default, the order alternating) and what counts is the median of the per-round
# ratios; the absolute rates are printed beside them as a guide only. Both builds must write the
# same bytes, which is checked first on the timed list and on a list with every kind of row
# (generate_mixed_joints.sh: tapped holes, blanks, quoting, refused rows), output, errors and exit
# status alike; SAME_OUTPUT=no skips that check, for a change that alters the output on purpose
# (the rates then compare builds that write different bytes). Then the peak memory of each build
# on a list of long lines (generate_long_lines.sh: LONG_LINES lines just under the 1 MiB line
# limit, 600 by default, piped in), whose outputs are compared as well; set LONG_LINES=0 to leave
# it out. A build that holds its blocks by rows alone needs gigabytes there: LONG_LIMIT_KB (8 GB
# by default) caps each run's address space, and a run that hits it shows as failed. Builds
# nothing: give it two Release builds.
# Goals: at least 2.0 M rows/s on one processor and 3.0 M rows/s on all, under 10 MB; on the long
# lines, tens of MB at most.
set -eu

if [ $# -lt 2 ] || [ ! -x "$1" ] || [ ! -x "$2" ]; then
  echo "usage: $0 NEW/boltlen-calc BASELINE/boltlen-calc [ROWS]" >&2
  exit 2
fi
new=$(realpath "$1")
base=$(realpath "$2")
rows=${3:-1000000}
rounds=${ROUNDS:-7}
longLines=${LONG_LINES:-600}
longLimit=${LONG_LIMIT_KB:-8000000}
here=$(dirname "$(realpath "$0")")
for tool in taskset /usr/bin/time cmp; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is missing" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
cd "$work"
"$here/generate_joints.sh" "$rows" > joints.csv
echo "bolt list: $rows joints, $(wc -c < joints.csv) bytes; $rounds rounds"

"$here/generate_mixed_joints.sh" "$rows" > mixed.csv
if [ "${SAME_OUTPUT:-yes}" = no ]; then
  echo "outputs: not compared (SAME_OUTPUT=no)"
else
  for list in joints mixed; do
    for format in text json; do
      newStatus=0; baseStatus=0
      "$new" --batch $list.csv --format "$format" > new.out 2> new.err || newStatus=$?
      "$base" --batch $list.csv --format "$format" > base.out 2> base.err || baseStatus=$?
      cmp new.out base.out && cmp new.err base.err && [ "$newStatus" = "$baseStatus" ] ||
        { echo "$0: the builds differ on the $format output of the $list list" >&2; exit 1; }
    done
  done
  rm -f new.out base.out new.err base.err mixed.csv
  echo "outputs: CSV and JSON byte-identical between the builds, on this list and on $rows mixed rows"
fi
rm -f mixed.csv

# Peak memory on the long lines, one run of each build: the list is made again for each, as it
# is too large to keep.
if [ "$longLines" -gt 0 ]; then
  for build in new base; do
    if [ "$build" = new ]; then bin=$new; else bin=$base; fi
    status=0
    "$here/generate_long_lines.sh" "$longLines" |
      (ulimit -v "$longLimit"; /usr/bin/time -f %M -o "$build-long-rss.txt" "$bin" --batch - |
        cksum > "$build-long.sum") 2> "$build-long.err" || status=$?
    echo "$status" > "$build-long.status"
  done
  if cmp -s new-long.sum base-long.sum && cmp -s new-long.err base-long.err &&
     cmp -s new-long.status base-long.status; then
    same="byte-identical"
  else
    same="DIFFERENT (base status $(cat base-long.status))"
  fi
  echo "long lines: $longLines lines of 1 MiB; peak new $(($(tail -n 1 new-long-rss.txt) / 1024)) MB," \
    "base $(($(tail -n 1 base-long-rss.txt) / 1024)) MB; outputs $same"
fi

# One run: wall seconds (from the clock in nanoseconds) and peak RSS in kB.
run() {
  start=$(date +%s%N)
  /usr/bin/time -f %M -o rss.txt "$@" --batch joints.csv > /dev/null
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000 )) $(cat rss.txt)"
}

: > results.txt
r=1
while [ "$r" -le "$rounds" ]; do
  for cores in one all; do
    if [ "$cores" = one ]; then pin="taskset -c 0"; else pin=""; fi
    if [ $((r % 2)) -eq 1 ]; then
      n=$(run $pin "$new"); b=$(run $pin "$base")
    else
      b=$(run $pin "$base"); n=$(run $pin "$new")
    fi
    echo "$r $cores $n $b" >> results.txt
  done
  r=$((r + 1))
done

awk -v rows="$rows" '
  function median(a, n,    i, j, t) {
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  { k = $2; c[k]++; i = c[k]
    nr[k, i] = rows / $3; br[k, i] = rows / $5; ratio[k, i] = $5 / $3
    if ($4 > nk[k]) nk[k] = $4; if ($6 > bk[k]) bk[k] = $6 }
  END {
    printf "\n%-14s %16s %16s %14s %14s %20s\n", "", "new M rows/s", "base M rows/s", "new peak", "base peak", "speed-up new/base"
    split("one all", ks, " ")
    for (x = 1; x <= 2; x++) {
      k = ks[x]; n = c[k]
      for (i = 1; i <= n; i++) { a[i] = nr[k, i]; b[i] = br[k, i]; q[i] = ratio[k, i] }
      qmin = q[1]; qmax = q[1]; for (i = 1; i <= n; i++) { if (q[i] < qmin) qmin = q[i]; if (q[i] > qmax) qmax = q[i] }
      printf "%-14s %16.2f %16.2f %11.1f MB %11.1f MB %9.2f (%.2f-%.2f)\n", (k == "one" ? "one processor" : "all processors"), \
        median(a, n), median(b, n), nk[k] / 1024, bk[k] / 1024, median(q, n), qmin, qmax
    }
    print "\nrates in millions of rows per second (median of rounds; a guide only on a shared machine);"
    print "speed-up: median of the per-round ratios base time / new time, with their range."
    print "goals: >= 2.0 M rows/s on one processor, >= 3.0 M rows/s on all, peak < 10 MB"
  }' results.txt
