#!/usr/bin/env bash
# Starts velmoran in an empty working folder, waits until its frame is shown, keeps a
# screenshot of the frame with its menu bar and toolbar and one with the File menu open, then
# quits through the File menu's Exit (Alt+I, then X) and expects a clean exit.
set -euo pipefail
program=$1 camera=$2 artifacts=$3
mkdir -p "$artifacts"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$work"
"$program" &
pid=$!

window=""
for _ in $(seq 1 120); do
  window=$(xdotool search --onlyvisible --name '^Velmoran' 2>/dev/null | head -n 1 || true)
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
xdotool key x
for _ in $(seq 1 40); do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"; status=$?
    echo "velmoran exited with $status"
    exit "$status"
  fi
  sleep 0.25
done
echo "velmoran did not quit from F&ile > E&xit"; kill "$pid"; exit 1
