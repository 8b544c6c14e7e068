#!/bin/sh
# Usage: bench/batch/batch_vs_awk.sh PATH/TO/boltlen-calc [ROWS]
#
# Times a bolt list of ROWS joints (a million by default) through `boltlen-calc --batch`, side
# by side in one hyperfine run with the awk one-liner a user would otherwise reach for, which
# computes only L1, the minimum and the maximum; then the peak memory of both with
# /usr/bin/time -v. Builds nothing: give it a Release build of boltlen-calc.
# Goals: boltlen-calc at least as fast as awk (ratio <= 1.0), peak memory under 10 MB.
set -eu

if [ $# -lt 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 PATH/TO/boltlen-calc [ROWS]" >&2
  exit 2
fi
calc=$(realpath "$1")
rows=${2:-1000000}
here=$(dirname "$(realpath "$0")")
for tool in hyperfine awk taskset /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is missing" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
cd "$work"

"$here/generate_joints.sh" "$rows" > joints.csv
echo "bolt list: $rows joints, $(wc -c < joints.csv) bytes"

# L1 = plates + washers; minimum and maximum by kind, from the size table. One line of awk.
cat > l1_min_max.awk <<'AWK'
BEGIN{split("M4 M5 M6 M8 M10 M12 M16 M20 M24",s," ");split("4 5 6 8 10 12 16 20 24",d," ");split("0.7 0.8 1 1.25 1.5 1.75 2 2.5 3",p," ");split("3.2 4 5 6.5 8 10 13 16 19",n," ");split("5 6 8 11 13.5 15 20 24.5 30",h," ");split("-1 -1 9 12 14 20 24 31 55",c," ");for(i in s)x[s[i]]=i}NR>1{i=x[$1];P=p[i];l1=$3+$4+$5+$6*$7+$8*$9;if($2=="hex"){mn=3*P+n[i]+l1;mx=10*P+2*d[i]+n[i]+l1}else if($2=="cap"){mn=3*P+l1;mx=h[i]+l1}else if(c[i]<0){mn=mx=""}else{mn=6*P+l1;mx=10*P+c[i]+l1}print $0","l1","mn","mx}
AWK

# Both must read the whole list and agree on its first joint before their times mean anything.
"$calc" --batch joints.csv > calc.csv
awk -F, -f l1_min_max.awk joints.csv > awk.csv
[ "$(wc -l < calc.csv)" -eq $((rows + 1)) ] || { echo "$0: boltlen-calc lost rows" >&2; exit 1; }
[ "$(wc -l < awk.csv)" -eq "$rows" ] || { echo "$0: awk lost rows" >&2; exit 1; }
first_calc=$(sed -n 2p calc.csv | cut -d, -f15,18,19)
first_awk=$(sed -n 1p awk.csv | cut -d, -f10-12)
echo "first joint: boltlen-calc L1,min,max = $first_calc; awk = $first_awk"
rm -f calc.csv awk.csv

# The bolt list is computed on worker threads beside the reading one; the same run held to one
# processor shows what the threads contribute.
hyperfine --warmup 1 --runs "${RUNS:-5}" --export-json times.json \
  --command-name "boltlen-calc --batch" "'$calc' --batch joints.csv" \
  --command-name "awk L1,min,max" "awk -F, -f l1_min_max.awk joints.csv" \
  --command-name "boltlen-calc, one processor" "taskset -c 0 '$calc' --batch joints.csv"

peak_kb() {
  /usr/bin/time -v "$@" > /dev/null 2> time.txt || true
  sed -n 's/.*Maximum resident set size (kbytes): //p' time.txt
}
calc_kb=$(peak_kb "$calc" --batch joints.csv)
awk_kb=$(peak_kb awk -F, -f l1_min_max.awk joints.csv)

means=$(sed -n 's/.*"mean": \([0-9.e+-]*\).*/\1/p' times.json)
calc_mean=$(echo "$means" | sed -n 1p)
awk_mean=$(echo "$means" | sed -n 2p)
one_mean=$(echo "$means" | sed -n 3p)
awk -v c="$calc_mean" -v a="$awk_mean" -v o="$one_mean" -v ck="$calc_kb" -v ak="$awk_kb" 'BEGIN {
  printf "\n%-28s %9s %14s\n", "", "mean wall", "peak RSS"
  printf "%-28s %8.3f s %11.1f MB\n", "boltlen-calc --batch", c, ck / 1024
  printf "%-28s %8.3f s %11.1f MB\n", "awk L1,min,max", a, ak / 1024
  printf "%-28s %8.3f s\n", "boltlen-calc, one processor", o
  printf "\nratio boltlen-calc / awk: %.2f (goal <= 1.0), on one processor %.2f\n", c / a, o / a
  printf "boltlen-calc peak memory: %.1f MB (goal < 10 MB)\n", ck / 1024
}'
