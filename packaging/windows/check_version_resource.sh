#!/usr/bin/env bash
# Reads a Windows program's version resource back with windres and checks that it carries the
# project's version: check_version_resource.sh WINDRES PROGRAM.exe VERSION
set -euo pipefail
windres=$1 program=$2 version=$3
resources=$("$windres" -i "$program" -O rc)
IFS=. read -r major minor patch <<<"$version"
# The numbers without their leading zeros ("2.01.1" is 2, 1, 1, 0).
major=$((10#$major)) minor=$((10#$minor)) patch=$((10#$patch))
status=0
expect() {
  if grep -qE -- "$1" <<<"$resources"; then echo "ok: $1"; else echo "missing: $1"; status=1; fi
}
# windres writes the numbers with a blank after each comma.
expect "FILEVERSION $major, ?$minor, ?$patch, ?0\$"
expect "PRODUCTVERSION $major, ?$minor, ?$patch, ?0\$"
expect "VALUE \"ProductVersion\", \"${version//./\\.}\""
expect "VALUE \"OriginalFilename\", \"$(basename "$program" | sed 's/\./\\./g')\""
# The window's program carries its icon too.
if [[ $(basename "$program") == boltlen.exe ]]; then expect "ICON"; fi
exit $status
