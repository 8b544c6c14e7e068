#!/bin/sh
# Writes a bolt list of ROWS lines (default a million) that holds every kind of row a user may
# give, to compare the output of two builds byte for byte: all four kinds with the tapped hole's
# columns, cells left empty, blank lines, blanks and tabs around cells, quoted cells, numbers
# with exponents, signs and long fractions, and rows that are refused (unknown sizes and kinds,
# negative or unreadable numbers, wrong column counts, broken quoting, carriage returns, sums
# beyond the range of a double). The same lines every time.
set -eu
rows=${1:-1000000}
exec awk -v rows="$rows" 'BEGIN {
  srand(20270101)
  split("M4 M5 M6 M8 M10 M12 M16 M20 M24 m12 M14 M3", size, " ")
  split("hex cap anchor tapped", kind, " ")
  split("1.6 2.3 3.2 4.5 6 9 12 16 19 22 25 28 32 0 0.5 10.25 7.125 3.14159265358979 100.1 1e3 1.5E-2 +4 .5 5. 12.345678901234567 0.0001 1e300 -2 abc 1,5", plate, " ")
  split("0 1 2 3 1.5 -1 x 2e0 10", count, " ")
  split("0.8 1 1.6 2 2.5 3 4 5.1 5.9 0.3333 1e-5 2.2250738585072014e-308 9.99999999999999e14 1e16 -1", thick, " ")
  split("steel cast-iron aluminium brass", material, " ")
  split("12 8.5 0.1 30 1e2 0 -3 x", depth, " ")
  print "size,kind,plate1,plate2,plate3,flat_washers,flat_washer_thickness,spring_washers,spring_washer_thickness,material,engagement,thread_depth"
  for (r = 0; r < rows; r++) {
    u = rand()
    if (u < 0.004) { print ""; continue }
    if (u < 0.006) { print "M12,hex,10"; continue }
    if (u < 0.008) { print "\"M12\",\"hex\",\"1,0\",,,,,,,,,"; continue }
    if (u < 0.009) { print "M12,hex,\"10,,,,,,,,,,"; continue }
    if (u < 0.010) { print "M12,hex,1\"0,,,,,,,,,,"; continue }
    if (u < 0.011) { printf "M12,hex,10\r,,,,,,,,,\r\n"; continue }
    if (u < 0.013) { print "M8,cap,1e308,1e308,,,,,,,,"; continue }
    if (u < 0.015) { print " M10 ,\thex\t, 10 ,12,,2,2.5,1,3,,,"; continue }
    if (u < 0.016) { print "M12,hex,\"  10\",\"\",,,,,,,,"; continue }
    rare = rand() < 0.08
    s = rare ? int(rand() * 12) + 1 : int(rand() * 9) + 1
    k = int(rand() * 4) + 1
    plates = int(rand() * 3) + 1
    pick = rare ? 30 : 13
    p1 = plate[int(rand() * pick) + 1]
    p2 = plates > 1 ? plate[int(rand() * pick) + 1] : ""
    p3 = plates > 2 ? plate[int(rand() * pick) + 1] : ""
    fw = rand() < 0.5 ? "" : (rare ? count[int(rand() * 9) + 1] : int(rand() * 3))
    ft = rand() < 0.5 ? "" : thick[int(rand() * (rare ? 15 : 9)) + 1]
    sw = rand() < 0.5 ? "" : (rare ? count[int(rand() * 9) + 1] : int(rand() * 3))
    st = rand() < 0.5 ? "" : thick[int(rand() * (rare ? 15 : 9)) + 1]
    m = ""; e = ""; d = ""
    if (k == 4 || rare) {
      m = rand() < 0.5 ? "" : material[int(rand() * (rare ? 4 : 3)) + 1]
      e = rand() < 0.6 ? "" : depth[int(rand() * (rare ? 8 : 5)) + 1]
      d = rand() < 0.5 ? "" : depth[int(rand() * (rare ? 8 : 5)) + 1]
    }
    print size[s] "," kind[k] "," p1 "," p2 "," p3 "," fw "," ft "," sw "," st "," m "," e "," d
  }
}'
