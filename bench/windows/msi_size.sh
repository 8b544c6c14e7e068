#!/usr/bin/env bash
# What takes the space in a Windows package: the MSI's size against its 25 MB goal, its streams
# (the cabinet of the installed files, the icon), and each installed file's size as installed
# and deflated (about what it adds to the cabinet), largest first.
#
#   bench/windows/msi_size.sh dist/boltlen-VERSION-windows-x64.msi
set -euo pipefail

msi=$(realpath "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/boltlen-msi-size.XXXXXX")
trap 'rm -rf "$work"' EXIT

size=$(stat -c %s "$msi")
printf 'MSI %s: %d bytes (%.1f MB; goal: under 25 MB)\n' "${msi##*/}" "$size" "$(awk "BEGIN { print $size / 1e6 }")"
echo "streams:"
while read -r stream; do
  msiinfo extract "$msi" "$stream" >"$work/stream"
  printf '  %10d  %s\n' "$(stat -c %s "$work/stream")" "$stream"
done < <(msiinfo streams "$msi")

(cd "$work" && msiextract --directory files "$msi" >/dev/null)
echo "installed files (bytes as installed, deflated):"
total=0
while IFS= read -r -d '' file; do
  bytes=$(stat -c %s "$file")
  total=$((total + bytes))
  printf '%10d  %10d  %s\n' "$bytes" "$(gzip -9c "$file" | wc -c)" "${file#"$work/files/"}"
done < <(find "$work/files" -type f -print0) | sort -rn | sed 's/^/  /'
printf '  %10d  in all\n' "$(du -sb --apparent-size "$work/files" | cut -f1)"
