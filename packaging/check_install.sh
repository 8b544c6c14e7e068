#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop needs from it: both
# programs, the menu entry and what it names (its command and its icon), the AppStream data with
# the program's version, the manual pages with every option, both validators without a warning,
# and that the installed program starts and pictures its window.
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
id=io.github.boltlen.Boltlen
for file in bin/boltlen bin/boltlen-calc share/applications/$id.desktop \
  share/metainfo/$id.metainfo.xml share/man/man1/boltlen.1.gz share/man/man1/boltlen-calc.1.gz; do
  [[ -f "$prefix/$file" ]] || fail "$file is not installed"
done

entry="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
icon=$(sed -n 's/^Icon=//p' "$entry")
# The entry's own command first, then those of its actions.
exec_commands=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
exec_command=$(head -n 1 <<<"$exec_commands")
while read -r command; do
  [[ -x "$prefix/bin/$command" ]] || fail "the menu entry starts '$command', not installed"
done <<<"$exec_commands"
[[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ]] ||
  fail "the menu entry's icon '$icon' is not in the hicolor theme"
grep -q "<id>$id</id>" "$metainfo" || fail "the AppStream id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the AppStream data names another entry"

headless=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
version=$("${headless[@]}" "$prefix/bin/boltlen" --version | sed -n 's/^boltlen //p')
[[ -n "$version" ]] || fail "boltlen --version names no version"
grep -q "<release version=\"$version\"" "$metainfo" ||
  fail "the AppStream release is not the program's version $version"
calc_version=$("$prefix/bin/boltlen-calc" --version)
[[ "$calc_version" == "boltlen-calc $version" ]] ||
  fail "boltlen-calc --version says '$calc_version', boltlen says $version"
grep -qF "set(CPACK_PACKAGE_VERSION \"$version\")" "$build/CPackConfig.cmake" ||
  fail "the package is not of version $version"

# Every option each program's --help lists is in its manual page, which shows the same version.
page_text() { gzip -dc "$prefix/share/man/man1/$1.1.gz" | sed 's/\\-/-/g'; }
for program in boltlen boltlen-calc; do
  text=$(page_text "$program")
  options=$("${headless[@]}" "$prefix/bin/$program" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)
  [[ -n "$options" ]] || fail "$program --help lists no options"
  for option in $options; do
    grep -qF -- "$option" <<<"$text" || fail "the manual page $program(1) lacks $option"
  done
  grep -qF "\"$program $version\"" <<<"$text" || fail "$program(1) is not of version $version"
done
# The page is written from the Japanese help.
for part in "Exit status" spring_washer_thickness shortest_stock_length_above_minimum "--format excel"; do
  grep -qF -- "$part" <<<"$(page_text boltlen-calc)" || fail "boltlen-calc(1) does not explain $part"
done
grep -qF "EXIT STATUS" <<<"$(page_text boltlen)" || fail "boltlen(1) has no exit statuses"

# boltlen(1) names the program in Japanese too, as UTF-8 that man shows as written, and tells
# the language rule: the first locale variable that is set, English only for English, --lang.
name_line="boltlen - bolt length calculator (ボルト長さ計算)"
grep -qxF "$name_line" <<<"$(page_text boltlen)" || fail "boltlen(1) has no NAME line '$name_line'"
if command -v man >/dev/null; then
  shown=$(gzip -dc "$prefix/share/man/man1/boltlen.1.gz" >"$prefix/boltlen.1" &&
    LC_ALL=C.UTF-8 MANWIDTH=100 man -l "$prefix/boltlen.1" 2>/dev/null | col -b)
  grep -qF "$name_line" <<<"$shown" || fail "man boltlen does not show '$name_line'"
fi
environment=$(page_text boltlen | sed -n '/^\.SH ENVIRONMENT/,/^\.SH /p' | tr '\n' ' ')
for part in "LANGUAGE, LC_ALL, LC_MESSAGES, LANG" "The first of them that is set" \
  "English when it is English" "Japanese for any other, the C locale" "--lang en" "--lang ja"; do
  grep -qF -- "$part" <<<"$environment" || fail "boltlen(1) ENVIRONMENT does not say '$part'"
done

# Both validators must pass without a single warning, not merely without errors.
if command -v desktop-file-validate >/dev/null; then
  report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
  [[ -z "$report" ]] || fail "desktop-file-validate: $report"
fi
if command -v appstreamcli >/dev/null; then
  report=$(appstreamcli validate --no-net "$metainfo" 2>&1) ||
    fail "appstreamcli validate: $report"
  grep -qE '^[WE]:|^I:' <<<"$report" && fail "appstreamcli validate: $report"
fi

"${headless[@]}" "$prefix/bin/$exec_command" --screenshot "$prefix/window.png" ||
  fail "the installed program did not start"
[[ $(head -c 8 "$prefix/window.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
  fail "the installed program wrote no PNG"
echo "check_install: installed and started"
