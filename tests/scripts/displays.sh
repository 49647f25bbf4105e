#!/usr/bin/env bash
# Wrapped runs started together each get an X display of their own, with their own window manager.
#   displays.sh XVFB-WRAP
set -uo pipefail
wrap=$1
runs=8
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for i in $(seq 1 "$runs"); do
  # Each run notes its display and whether a window manager manages it, then stays up until every
  # run has noted its own, so that all of them hold their displays at once.
  "$wrap" --wm bash -c '
    managed=no
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && managed=yes
    echo "$DISPLAY $managed" > "$1/run-$2"
    for _ in $(seq 1 1200); do
      [ "$(ls "$1" | wc -l)" -ge "$3" ] && exit 0
      sleep 0.05
    done
    exit 1' _ "$dir" "$i" "$runs" &
done
wait
cat "$dir"/run-*
notes=$(cat "$dir"/run-* | wc -l)
displays=$(cut -d' ' -f1 "$dir"/run-* | sort -u | wc -l)
unmanaged=$(grep -vc ' yes$' "$dir"/run-*  | awk -F: '{s += $2} END {print s + 0}')
if [ "$notes" -ne "$runs" ] || [ "$displays" -ne "$runs" ] || [ "$unmanaged" -ne 0 ]; then
  echo "FAIL: $notes runs noted, $displays displays, $unmanaged without a window manager" >&2
  exit 1
fi
echo "PASS: $runs runs, $displays displays, each managed"
