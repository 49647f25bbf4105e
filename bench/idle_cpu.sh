#!/usr/bin/env bash
# The program at rest: CPU ticks (1/100 s) that the real binary uses in 10 s without input, on
# Xvfb (1280x1024) with openbox, in four states a reader reaches:
#   start     the frame just up, no page shown yet
#   trace     the same, with one probe-log row in the trace (the state after a first probe)
#   page      a browser window on a still page of a loopback server (File > Search the web)
#   closed    that browser window closed again, the last one
# Also tells whether the frame's X window stayed the same window from start to the end, and how
# long the frame showed black after it was first mapped (velmoran-mapwatch), at both starts.
#   bench/idle_cpu.sh [BUILD_DIR [OTHER_BUILD_DIR...]]      (default: build)
# With other builds (other commits' build dirs: their velmoran and kb are used), all are measured
# in the same run, in turn, IDLE_CPU_ROUNDS times each (default 2), each round starting with the
# next build. IDLE_CPU_CPUS="4-7" runs the program on those CPUs only (taskset), away from other
# work on the machine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
builds=("$build")
for b in "${@:2}"; do builds+=("$(cd "$b" && pwd)"); done
for b in "${builds[@]}"; do
  [ -x "$b/src/app/velmoran" ] && [ -d "$b/kb" ] || { echo "build first: scripts/build ($b)"; exit 1; }
done
watcher=$build/tools/screenshot/velmoran-mapwatch
camera=$build/tools/screenshot/velmoran-screenshot
[ -x "$watcher" ] || { echo "build first: scripts/build (no $watcher)"; exit 1; }

if [ -z "${IDLE_CPU_INNER:-}" ]; then
  export IDLE_CPU_INNER=1 QTWEBENGINE_DISABLE_SANDBOX=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$root/scripts/with-wm" "$0" "${builds[@]}"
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
  rm -rf "$work/kb" && cp -r "$program_build/kb" "$work/kb"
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

# A picture of the screen in the measured build's artifacts, to see the state measured.
shot() { mkdir -p "$program_build/artifacts"; "$camera" "$program_build/artifacts/idle-$1.png" >/dev/null 2>&1 || true; }
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
measure() { # PID -> prints the ticks of 10 s
  local a b
  a=$(ticks "$1"); sleep 10; b=$(ticks "$1")
  echo $((b - a))
}
frame_window() { xdotool search --onlyvisible --name '^Velmoran.* 1\.7 ' 2>/dev/null | head -n 1; }
pin=()
if [ -n "${IDLE_CPU_CPUS:-}" ]; then pin=(taskset -c "$IDLE_CPU_CPUS"); fi
start() { # -> sets pid, frame, black (how long the frame showed black once mapped)
  "$watcher" $'Velmoran\xc2\xae 1.7' 3 >"$work/black" 2>&1 &
  local watch=$!
  (cd "$work/kb" && exec "${pin[@]}" "$program_build/src/app/velmoran" >/dev/null 2>&1) &
  pid=$!
  frame=""
  for _ in $(seq 1 120); do frame=$(frame_window || true); [ -n "$frame" ] && break; sleep 0.5; done
  [ -n "$frame" ] || { echo "the frame did not appear"; exit 1; }
  wait "$watch" || true
  black=$(sed -n 's/^black \([0-9?-]*\) ms.*/\1/p' "$work/black")
  sleep 5 # the first paints, the clock's first ticks
}
stop() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }

run() { # BUILD: one measure of every state
  program_build=$1
  local trace start page closed black1 kept
  prepare 1
  start
  black1=$black
  trace=$(measure "$pid")
  stop

  prepare 0
  start
  first=$frame
  shot start
  start=$(measure "$pid")
  xdotool windowactivate --sync "$frame" key --clearmodifiers alt+i
  sleep 0.5
  xdotool key s
  sleep 10 # the engine starts and loads the page
  shot page
  page=$(measure "$pid")
  # Browse > Return to the compare mode (its next-options dialog cancelled), then Compare > Close
  # active view: the browser window goes.
  xdotool key --clearmodifiers alt+o; sleep 0.5; xdotool key r; sleep 2
  xdotool key Escape; sleep 1
  xdotool key --clearmodifiers alt+m; sleep 0.5; xdotool key o
  sleep 5
  shot closed
  closed=$(measure "$pid")
  last=$(frame_window || true)
  if [ "$first" = "$last" ]; then kept="kept ($first)"; else kept="made anew ($first, then $last)"; fi
  stop
  printf '%s\n  ticks in 10 s: start %d, trace %d, page %d, closed %d; black at start: %s ms, %s ms; frame window %s\n' \
    "$program_build" "$start" "$trace" "$page" "$closed" "${black1:-?}" "${black:-?}" "$kept"
}

if [ ${#builds[@]} = 1 ]; then
  run "$build"
  exit 0
fi
for round in $(seq 1 "${IDLE_CPU_ROUNDS:-2}"); do
  for i in $(seq 0 $((${#builds[@]} - 1))); do
    printf 'round %d: ' "$round"
    run "${builds[$(((round - 1 + i) % ${#builds[@]}))]}"
  done
done
