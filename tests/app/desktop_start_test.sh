#!/usr/bin/env bash
# Starts boltlen on a real X server under a window manager, as on a desktop, and checks what the
# user sees at start: both windows' client areas centred on the screen, the main window shown and
# active first, then the splash in front of it and active, and the main window never raised or
# activated again over the splash.
# Usage: desktop_start_test.sh BOLTLEN
set -euo pipefail
boltlen=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "desktop_start_test: $*" >&2
  echo "--- stacking and activation as the window manager reported them:" >&2
  cat "$work/spy.log" >&2 || true
  exit 1
}

# A display of our own: Xvfb picks a free number and writes it to the descriptor.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
exec 3>&-
[[ -s "$work/display" ]] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

openbox --sm-disable >"$work/wm.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done

# Every change of the stacking order (bottom to top) and of the active window, in order.
xprop -root -spy _NET_CLIENT_LIST_STACKING _NET_ACTIVE_WINDOW >"$work/spy.log" 2>&1 &
pids+=($!)
sleep 0.2

"$boltlen" >"$work/boltlen.log" 2>&1 &
pids+=($!)

window_named() {
  for id in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*'); do
    if xprop -id "$id" _NET_WM_NAME 2>/dev/null | grep -q "= \"$1\""; then
      echo "$id"
      return
    fi
  done
  return 0
}
active() { xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | grep -o '0x[0-9a-f]*' || true; }

splash=""
for _ in $(seq 600); do
  splash=$(window_named opening)
  [[ -n "$splash" && $((splash)) -eq $(($(active) + 0)) ]] && break
  sleep 0.05
done
main=$(window_named "ボルト長さ計算")
[[ -n "$main" ]] || fail "the main window never appeared"
[[ -n "$splash" ]] || fail "the splash never appeared"
[[ $((splash)) -eq $(($(active) + 0)) ]] || fail "the splash is not the active window"
sleep 0.5  # anything late would show now

# Centred: the client area's top-left is half the free space from the screen's edges.
read -r screen_w screen_h < <(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
for id in "$main" "$splash"; do
  read -r x y w h < <(xwininfo -id "$id" |
    awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2}
         /Height:/{h=$2} END{print x, y, w, h}')
  dx=$((2 * x - (screen_w - w)))
  dy=$((2 * y - (screen_h - h)))
  ((dx >= -4 && dx <= 4 && dy >= -4 && dy <= 4)) ||
    fail "window $id at $x,$y size ${w}x$h is not centred on ${screen_w}x$screen_h"
done

# What was on top and what was active, change by change, with repeats dropped.
events=$(awk -v main="$main" -v splash="$splash" '
  function name(id) { return id == main ? "main" : id == splash ? "splash" : "" }
  /_NET_CLIENT_LIST_STACKING/ { n = split($0, ids, /[ ,#]+/); top = name(ids[n]);
                                if (top != "" && top != lastTop) { print "top " top; lastTop = top } }
  /_NET_ACTIVE_WINDOW/ { n = split($0, ids, /[ ,#]+/); act = name(ids[n]);
                         if (act != "" && act != lastActive) { print "active " act; lastActive = act } }
' "$work/spy.log" | tr '\n' ' ')
expected="top main active main top splash active splash "
[[ "$events" == "$expected" ]] || fail "start-up order was: $events; expected: $expected"
echo "desktop_start_test: both windows centred; order: $events"
