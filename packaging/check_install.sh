#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop needs from it: both
# programs, the menu entry and what it names (its command and its icon), the AppStream data, and
# that the installed program starts and pictures its window.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() {
  echo "check_install: $*" >&2
  exit 1
}
for file in bin/boltlen bin/boltlen-calc share/applications/boltlen.desktop \
  share/metainfo/boltlen.metainfo.xml; do
  [[ -f "$prefix/$file" ]] || fail "$file is not installed"
done

entry="$prefix/share/applications/boltlen.desktop"
exec_command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -x "$prefix/bin/$exec_command" ]] || fail "the menu entry starts '$exec_command', not installed"
[[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ]] ||
  fail "the menu entry's icon '$icon' is not in the hicolor theme"
grep -q "<launchable type=\"desktop-id\">boltlen.desktop</launchable>" \
  "$prefix/share/metainfo/boltlen.metainfo.xml" || fail "the AppStream data names another entry"

if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry"; fi
if command -v appstreamcli >/dev/null; then
  # The program has no web domain to name itself after, so its id is its plain name, as its
  # binary, menu entry and icon are.
  appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info \
    "$prefix/share/metainfo/boltlen.metainfo.xml" >/dev/null
fi

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  "$prefix/bin/$exec_command" --screenshot "$prefix/window.png" 2>/dev/null ||
  fail "the installed program did not start"
[[ $(head -c 8 "$prefix/window.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
  fail "the installed program wrote no PNG"
echo "check_install: installed and started"
