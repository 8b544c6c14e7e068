#!/usr/bin/env bash
# Installs the .deb into a throw-away Debian 12 root as a user would (apt-get install ./boltlen_*.deb,
# which fetches what it depends on), runs boltlen-calc --version, boltlen --screenshot off any
# display and man -w boltlen-calc there, then purges the package and checks that none of its files
# and none of its own directories are left.
# Needs root (for chroot) and Debian's mirror. The minimal root (debootstrap --variant=minbase,
# with man-db to read manual pages) is made once and kept in BOLTLEN_ROOT_CACHE, outside the work
# tree; every run works on a fresh copy of it and deletes the copy at the end.
# Usage: clean_root_install.sh PATH/boltlen_VERSION_ARCH.deb
set -euo pipefail
deb=$(realpath "$1")
cache=${BOLTLEN_ROOT_CACHE:-/var/cache/boltlen/clean-root}
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
base=$cache/bookworm-minbase
started=$SECONDS

fail() {
  echo "clean_root_install: $*" >&2
  exit 1
}
[[ $(id -u) -eq 0 ]] || fail "needs root for chroot"
command -v debootstrap >/dev/null || fail "needs debootstrap (scripts/install-deps installs it)"

if [[ ! -f "$base/.complete" ]]; then
  echo "== making the minimal root in $base (once) =="
  rm -rf "$base.partial"
  mkdir -p "$cache"
  debootstrap --variant=minbase --include=man-db bookworm "$base.partial" "$mirror" >"$cache/debootstrap.log" ||
    fail "debootstrap failed; see $cache/debootstrap.log"
  touch "$base.partial/.complete"
  mv "$base.partial" "$base"
  echo "minimal root made in $((SECONDS - started)) s"
fi

root=$(mktemp -d /var/tmp/boltlen-root.XXXXXX)
cleanup() {
  # Nothing is left mounted, and the copy goes whatever happened.
  if mountpoint -q "$root/proc"; then umount "$root/proc"; fi
  rm -rf "$root"
}
trap cleanup EXIT
copy_started=$SECONDS
cp -a "$base/." "$root/"
rm "$root/.complete"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
package_file=/tmp/$(basename "$deb")
echo "fresh copy of the root in $((SECONDS - copy_started)) s"

# A clean environment, as from a login: nothing of this machine's display or locale.
in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}

# The packages apt-get downloaded last time are handed back to it, so that a second run does not
# fetch Qt again; the root itself stays fresh.
archives=$cache/archives
mkdir -p "$archives"
find "$archives" -name '*.deb' -exec cp -t "$root/var/cache/apt/archives/" {} +

echo "== apt-get install ./$(basename "$deb") =="
install_started=$SECONDS
log=$cache/last-run.log
: >"$log"
in_root apt-get update -qq >>"$log" 2>&1 || fail "apt-get update failed; see $log"
in_root apt-get install -y -q "$package_file" >>"$log" 2>&1 || fail "apt-get install failed; see $log"
grep -E '^(Setting up boltlen|[0-9]+ upgraded)' "$log"
find "$root/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -exec cp -n -t "$archives/" {} +
echo "installed in $((SECONDS - install_started)) s (the whole log: $log)"
package_files=$(in_root dpkg-query -L boltlen)

echo "== in the root =="
version=$(dpkg-deb -f "$deb" Version)
calc_version=$(in_root boltlen-calc --version)
echo "boltlen-calc --version: $calc_version"
[[ "$calc_version" == "boltlen-calc $version" ]] || fail "expected 'boltlen-calc $version'"

in_root QT_QPA_PLATFORM=offscreen boltlen --screenshot /tmp/window.png ||
  fail "boltlen --screenshot failed"
signature=$(head -c 8 "$root/tmp/window.png" | od -An -tx1 | tr -d ' \n')
[[ "$signature" == 89504e470d0a1a0a ]] || fail "boltlen --screenshot wrote no PNG"
echo "boltlen --screenshot: $(file -b "$root/tmp/window.png")"

page=$(in_root man -w boltlen-calc)
echo "man -w boltlen-calc: $page"
[[ "$page" == /usr/share/man/man1/boltlen-calc.1.gz ]] || fail "man -w found '$page'"

echo "== apt-get remove --purge boltlen =="
in_root apt-get remove --purge -y -q boltlen >>"$log" 2>&1 || fail "apt-get remove failed; see $log"
grep -E '^(Purging configuration files for boltlen|Removing boltlen)' "$log"
if in_root dpkg-query -W -f='${db:Status-Abbrev}' boltlen 2>/dev/null | grep -q '^[a-z]i'; then
  fail "boltlen is still installed"
fi
left=()
while IFS= read -r path; do
  [[ -n "$path" && "$path" != /. ]] || continue
  [[ -e "$root$path" || -L "$root$path" ]] || continue
  # A directory another package holds too, such as /usr/bin, stays with that package.
  if [[ -d "$root$path" && ! -L "$root$path" ]] && in_root dpkg-query -S "$path" >/dev/null 2>&1; then
    continue
  fi
  left+=("$path")
done <<<"$package_files"
[[ ${#left[@]} -eq 0 ]] || fail "left behind after the purge: ${left[*]}"
echo "purged: none of its $(wc -l <<<"$package_files") paths left"
echo "clean_root_install: passed in $((SECONDS - started)) s"
