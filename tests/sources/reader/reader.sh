#!/usr/bin/env bash
# The browser window as a reader uses it, end to end: velmoran on a copy of the sample knowledge
# base whose first web source is a page of a loopback server that this test starts. Driven with
# xdotool: open the page from the disciplinary window, follow a link, Back, Forward, Browse >
# Refresh, open and close the history list, add a bookmark, return to the compare mode, Search
# the web, Exit. Asserts on what the server was asked for and on the rows kbtool dumps; keeps a
# screenshot of each step in the artifacts folder.
#   reader.sh PROGRAM CAMERA ARTIFACTS KBTOOL SAMPLE_SOURCE
set -euo pipefail
program=$1 camera=$2 artifacts=$3 kbtool=$4 source=$5
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$artifacts"
work=$(mktemp -d)
server="" pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "reader: $*"; "$camera" "$artifacts/reader-failure.png" || true; echo "requests:"; cat "$work/requests.log"; exit 1; }
shot() { sleep 0.5; "$camera" "$artifacts/reader-$1.png"; }
# How often the server was asked for a path.
asked() { grep -cx "$1" "$work/requests.log" || true; }
# Waits until the server has been asked for the path N times.
wait_asked() {
  for _ in $(seq 1 60); do
    [ "$(asked "$1")" -ge "$2" ] && return 0
    sleep 0.25
  done
  fail "the server was asked for $1 $(asked "$1") times, not $2"
}
# Waits until the program has dealt with what it was given: no CPU time used in 0.2 s (the keys
# queued, the repaints and focus moves they bring about). A busy machine only makes this longer.
settle() {
  local before after
  for _ in $(seq 1 150); do
    before=$(awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null) || return 0
    sleep 0.2
    after=$(awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null) || return 0
    [ "$before" = "$after" ] && return 0
  done
}
# Each key once the program has dealt with the one before.
key() {
  local k
  for k in "$@"; do xdotool key --clearmodifiers "$k"; settle; done
}

# --- the loopback server and a knowledge base that leads to it ---------------------------------
touch "$work/requests.log"
/usr/bin/python3 "$here/loopback_server.py" "$work/port" "$work/requests.log" &
server=$!
for _ in $(seq 1 40); do [ -s "$work/port" ] && break; sleep 0.1; done
base="http://127.0.0.1:$(cat "$work/port")"

cp -r "$source" "$work/source"
# The first general source becomes the loopback page; the first run lies behind this reader.
/usr/bin/python3 - "$work/source" "$base" <<'EOF'
import sys, pathlib
folder, base = pathlib.Path(sys.argv[1]), sys.argv[2]
web = folder / "web.txt"
text = web.read_text()
record = f"@web A loopback test page\nurl: {base}/a.htm\ncategory: PH\ncodes: phy\nconnote: Science\n\n"
text = text.replace("@web ", record + "@web ", 1)
web.write_text(text)
settings = folder / "settings.txt"
settings.write_text(settings.read_text().replace("text: Awaiting the first run", "text: Reader Ready"))
EOF
"$kbtool" build "$work/source" "$work/kb" >/dev/null
cd "$work/kb"

VELMORAN_SEARCH_URL="$base/search.htm" "$program" &
pid=$!
window=""
for _ in $(seq 1 120); do
  window=$(xdotool search --onlyvisible --name '^Velmoran.* 1\.7 ' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || fail "velmoran ended before showing its frame"
  sleep 0.25
done
[ -n "$window" ] || fail "the frame did not appear"
settle
xdotool windowfocus --sync "$window"

# --- a page from the disciplinary window's list ------------------------------------------------
key alt+i d
key alt+n
key space
shot 1-disciplinary
key alt+f
wait_asked /a.htm 1
shot 2-page-a

# --- a link, Back, Forward, Refresh ------------------------------------------------------------
# The frame is maximised on the screen; the page fills it below the toolbar.
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
page_x=$((screen_width / 2)) page_y=$((screen_height * 2 / 3))
xdotool mousemove "$page_x" "$page_y" click 1
wait_asked /b.htm 1
shot 3-page-b
key alt+o k
wait_asked /a.htm 2
key alt+o w
wait_asked /b.htm 2
key alt+o f
wait_asked /b.htm 3
shot 4-refreshed

# --- the history list opened and closed asks for nothing --------------------------------------
"$camera" "$work/toolbar.png"
box=$(/usr/bin/python3 "$here/find_white_run.py" "$work/toolbar.png" 0 200 120 600)
[ -n "$box" ] || fail "no address box on the toolbar"
read -r bx by <<<"$box"
echo "reader: the address box at $bx,$by"
xdotool mousemove "$bx" "$by" click 1
settle
key F4
shot 5-history-list
key Escape
xdotool mousemove "$page_x" "$page_y" click 1
sleep 1.5
[ "$(asked /a.htm)" -eq 2 ] && [ "$(asked /b.htm)" -eq 3 ] || fail "the history list asked the server again"

# --- a bookmark --------------------------------------------------------------------------------
key alt+o a
shot 6-bookmark
key space alt+o

# --- back to the compare mode, then Search the web ---------------------------------------------
key alt+o r
shot 7-compare-mode
key Escape
key alt+i s
wait_asked /search.htm 1
shot 8-search

key alt+i x
for _ in $(seq 1 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.25; done
kill -0 "$pid" 2>/dev/null && fail "velmoran did not quit from F&ile > E&xit"
set +e; wait "$pid"; status=$?; set -e
pid=""
[ "$status" -eq 0 ] || fail "velmoran exited with $status"

echo "requests:"; sort "$work/requests.log" | uniq -c
# The trace, read once the program has let go of it: the visit, then the bookmark.
rows=$("$kbtool" dump OVRIM.DBT)
echo "trace rows:"; echo "$rows"
echo "$rows" | grep -q "A loopback test page | $base/a.htm" || fail "no visit row"
echo "$rows" | grep -q "Loopback page B | $base/b.htm" || fail "no bookmark row"
[ "$(asked /search.htm)" -eq 1 ] || fail "Search the web asked $(asked /search.htm) times"
