#!/bin/sh
# Usage: bench/batch/generate_long_lines.sh [LINES]
#
# A bolt list of LINES joints (3100 by default), each line just under the 1 MiB line limit: a
# plate of a million digits, in turn plain and quoted, so that both ways of reading a line carry
# a megabyte. Every row computes; its echo is a megabyte of output.
set -eu
lines=${1:-3100}
digits=$(head -c 1048000 /dev/zero | tr '\0' 0)
echo "size,kind,plate1,plate2,plate3,flat_washers,flat_washer_thickness,spring_washers,spring_washer_thickness"
i=0
while [ "$i" -lt "$lines" ]; do
  if [ $((i % 2)) -eq 0 ]; then
    printf 'M12,hex,%s10,12,,,,,\n' "$digits"
  else
    printf 'M12,hex,"%s10",12,,,,,\n' "$digits"
  fi
  i=$((i + 1))
done
