#!/bin/sh
# Writes a bolt list of ROWS joints (default a million) to standard output: every size and kind,
# one to three plates, the washers each kind and size take. The same rows every time.
set -eu
rows=${1:-1000000}
exec awk -v rows="$rows" 'BEGIN {
  srand(20261212)
  split("M4 M5 M6 M8 M10 M12 M16 M20 M24", size, " ")
  split("0.8 1 1.6 1.6 2 2.5 3 3 4", flat, " ")
  split("1 1.3 1.5 2 2.5 3 4 5.1 5.9", spring, " ")
  split("hex cap anchor", kind, " ")
  split("1.6 2.3 3.2 4.5 6 9 12 16 19 22 25 28 32", plate, " ")
  print "size,kind,plate1,plate2,plate3,flat_washers,flat_washer_thickness,spring_washers,spring_washer_thickness"
  for (r = 0; r < rows; r++) {
    s = int(rand() * 9) + 1
    k = int(rand() * 3) + 1
    plates = int(rand() * 3) + 1
    p1 = plate[int(rand() * 13) + 1]
    p2 = plates > 1 ? plate[int(rand() * 13) + 1] : ""
    p3 = plates > 2 ? plate[int(rand() * 13) + 1] : ""
    print size[s] "," kind[k] "," p1 "," p2 "," p3 "," (k == 3 ? 1 : 2) "," flat[s] ",1," spring[s]
  }
}'
