#!/usr/bin/env bash
# Starts velmoran in a working folder holding a copy of the sample knowledge base, waits through
# the start-up page's real hold until its frame is shown, keeps a screenshot of the frame with
# its menu bar and toolbar and one with the File menu open, opens and closes the about box and
# the element-update dialog from the Help menu, quits through the File menu's Exit (Alt+I, then
# X), expects a clean exit, and checks that the first-run marker was written.
set -euo pipefail
program=$1 camera=$2 artifacts=$3 kb=$4 kbtool=$5
mkdir -p "$artifacts"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$kb"/* "$work"/
cd "$work"
"$program" &
pid=$!

# The first run shows the welcome page, which holds start-up for 24 seconds.
window=""
for _ in $(seq 1 240); do
  window=$(xdotool search --onlyvisible --name '^Velmoran.* 1\.7 ' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  if ! kill -0 "$pid" 2>/dev/null; then echo "velmoran ended before showing its frame"; exit 1; fi
  sleep 0.5
done
if [ -z "$window" ]; then
  echo "the frame did not appear"; kill "$pid"; exit 1
fi
sleep 1
"$camera" "$artifacts/smoke-frame.png"

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+i
sleep 0.5
"$camera" "$artifacts/smoke-frame-menu.png"
xdotool key Escape Escape
sleep 0.3

# The about box replaces the frame's menu from inside the Help popup's own handler.
xdotool key --clearmodifiers alt+h
sleep 0.5
xdotool key a
sleep 1.5
"$camera" "$artifacts/smoke-about.png"
xdotool key Return
sleep 1
if ! kill -0 "$pid" 2>/dev/null; then echo "velmoran ended while its about box was open"; exit 1; fi

# The element-update dialog does the same and runs a modal loop under the popup's handler;
# OK with its box clear only closes it (nothing is looked up).
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+h
sleep 0.5
xdotool key e
sleep 1.5
xdotool key Return
sleep 1
if ! kill -0 "$pid" 2>/dev/null; then echo "velmoran ended while its update dialog was open"; exit 1; fi

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+i
sleep 0.5
xdotool key x
status=""
for _ in $(seq 1 40); do
  if ! kill -0 "$pid" 2>/dev/null; then
    set +e; wait "$pid"; status=$?; set -e
    break
  fi
  sleep 0.25
done
if [ -z "$status" ]; then
  echo "velmoran did not quit from F&ile > E&xit"; kill "$pid"; exit 1
fi
echo "velmoran exited with $status"
[ "$status" -eq 0 ] || exit "$status"

marker=$("$kbtool" dump KORAL.DBT | grep '^5:' || true)
echo "settings record $marker"
if [ "$marker" != '5: ART="Reader Ready"' ]; then
  echo "the first-run marker was not written"; exit 1
fi
