#!/usr/bin/env bash
# The program at rest: CPU ticks (1/100 s) that the real binary uses in 10 s without input, on
# Xvfb (1280x1024) with openbox, in four states a reader reaches:
#   start     the frame just up, no page shown yet
#   trace     the same, with one probe-log row in the trace (the state after a first probe)
#   page      a browser window on a still page of a loopback server (File > Search the web)
#   closed    that browser window closed again, the last one
# Also prints whether the frame's X window stayed the same window from start to the end.
#   bench/idle_cpu.sh [BUILD_DIR]      (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
program=$build/src/app/velmoran
[ -x "$program" ] && [ -d "$build/kb" ] || { echo "build first: scripts/build"; exit 1; }

if [ -z "${IDLE_CPU_INNER:-}" ]; then
  export IDLE_CPU_INNER=1 QTWEBENGINE_DISABLE_SANDBOX=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$root/scripts/with-wm" "$0" "$build"
fi

work=$(mktemp -d)
trap 'kill $server 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/site"
printf '<html><head><title>Still page</title></head><body><p>Nothing moves here.</p></body></html>\n' \
  >"$work/site/still.htm"
port=$((20000 + RANDOM % 20000))
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$work/site" >/dev/null 2>&1 &
server=$!
export VELMORAN_SEARCH_URL="http://127.0.0.1:$port/still.htm"
export QT_QPA_PLATFORM=xcb
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---disable-gpu --disable-background-networking}"

# A copy of the sample base past its first run (no welcome page); WITH_ROW adds one probe-log row.
prepare() {
  rm -rf "$work/kb" && cp -r "$build/kb" "$work/kb"
  /usr/bin/python3 - "$work/kb" "$1" <<'PY'
import os, struct, sys
d, with_row = sys.argv[1], sys.argv[2] == "1"
def table(name): return [os.path.join(d, f) for f in os.listdir(d) if f.upper() == name][0]
def put(path, recno, text):
    b = bytearray(open(path, 'rb').read()); n, hl, rl = struct.unpack('<IHH', b[4:12])
    pos = hl + (recno - 1) * rl + 1; b[pos:pos + rl - 1] = text.encode('cp1252').ljust(rl - 1)[:rl - 1]
    open(path, 'wb').write(b)
def append(path, text, level):
    b = bytearray(open(path, 'rb').read()); n, hl, rl = struct.unpack('<IHH', b[4:12])
    rec = b' ' + text.encode('cp1252').ljust(rl - 2)[:rl - 2] + str(level).encode()
    out = b[:hl + n * rl] + rec + b'\x1a'; out[4:8] = struct.pack('<I', n + 1); open(path, 'wb').write(out)
put(table('KORAL.DBT'), 5, 'Reader Ready')
if with_row:
    append(table('MASTEN.DBT'), 'Scientific method | 12/13/2026', 2)
PY
}

# A picture of the screen in the build's artifacts, to see the state measured.
shot() { mkdir -p "$build/artifacts"; "$build/tools/screenshot/velmoran-screenshot" "$build/artifacts/idle-$1.png" >/dev/null 2>&1 || true; }
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
measure() { # PID LABEL
  local a b
  a=$(ticks "$1"); sleep 10; b=$(ticks "$1")
  printf '%-8s %4d ticks in 10 s (%s%% of a core)\n' "$2" "$((b - a))" "$(awk "BEGIN{printf \"%.1f\", ($b - $a) / 10}")"
}
frame_window() { xdotool search --onlyvisible --name '^Velmoran.* 1\.7 ' 2>/dev/null | head -n 1; }
start() { # -> sets pid, frame
  (cd "$work/kb" && exec "$program" >/dev/null 2>&1) &
  pid=$!
  frame=""
  for _ in $(seq 1 120); do frame=$(frame_window || true); [ -n "$frame" ] && break; sleep 0.5; done
  [ -n "$frame" ] || { echo "the frame did not appear"; exit 1; }
  sleep 5 # the first paints, the clock's first ticks
}
stop() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }

prepare 1
start
measure "$pid" trace
stop

prepare 0
start
first=$frame
measure "$pid" start
xdotool windowactivate --sync "$frame" key --clearmodifiers alt+i
sleep 0.5
xdotool key s
sleep 10 # the engine starts and loads the page
shot page
measure "$pid" page
# Browse > Return to the compare mode (its next-options dialog cancelled), then Compare > Close
# active view: the browser window goes.
xdotool key --clearmodifiers alt+o; sleep 0.5; xdotool key r; sleep 2
xdotool key Escape; sleep 1
xdotool key --clearmodifiers alt+m; sleep 0.5; xdotool key o
sleep 5
shot closed
measure "$pid" closed
last=$(frame_window || true)
if [ "$first" = "$last" ]; then echo "frame window: $first throughout"; else echo "frame window: $first, then $last"; fi
stop
