#!/usr/bin/env bash
# Wrapped runs started together, while another program keeps starting and stopping X servers of
# its own (`xvfb-run -a`), each get a working X display of their own with their own window
# manager, closed to clients without its cookie, and the server is gone when the run ends. The
# command's exit status comes back, and --log keeps the output of a run that failed only. The
# command gets a private runtime folder (XDG_RUNTIME_DIR) unless it has a usable one of its own,
# so a Qt program (QT-PROGRAM, started as `QT-PROGRAM FILE`) says nothing about it.
#   displays.sh XVFB-WRAP QT-PROGRAM
set -uo pipefail
wrap=$1
qt_program=$2
runs=8
dir=$(mktemp -d)
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The other program: servers started and stopped back to back until this test ends (at most two
# minutes).
(
  end=$((SECONDS + 120))
  while [ ! -e "$dir/stop" ] && [ "$SECONDS" -lt "$end" ]; do xvfb-run -a true >/dev/null 2>&1; done
) &
others=$!
trap 'touch "$dir/stop"; wait "$others"; rm -rf "$dir"' EXIT

mkdir "$dir/notes" "$dir/cookies"
wrapped=()
for i in $(seq 1 "$runs"); do
  # Each run notes its display, whether a window manager manages it and whether a client without
  # the cookie is refused, keeps the cookie, then stays up until every run has noted its own, so
  # that all of them hold their displays at once.
  "$wrap" --wm bash -c '
    managed=no; closed=no
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && managed=yes
    XAUTHORITY=/dev/null xprop -root >/dev/null 2>&1 || closed=yes
    cp "$XAUTHORITY" "$1/cookies/$2"
    echo "$DISPLAY $managed $closed" > "$1/notes/$2"
    for _ in $(seq 1 1200); do
      [ "$(ls "$1/notes" | wc -l)" -ge "$3" ] && exit 0
      sleep 0.05
    done
    exit 1' _ "$dir" "$i" "$runs" &
  wrapped+=($!)
done
wait "${wrapped[@]}"
cat "$dir"/notes/*
notes=$(cat "$dir"/notes/* | wc -l)
displays=$(cut -d' ' -f1 "$dir"/notes/* | sort -u | wc -l)
unmanaged=$(cat "$dir"/notes/* | grep -vc '^[^ ]* yes ')
open=$(cat "$dir"/notes/* | grep -vc ' yes$')
if [ "$notes" -ne "$runs" ] || [ "$displays" -ne "$runs" ] || [ "$unmanaged" -ne 0 ] || [ "$open" -ne 0 ]; then
  fail "$notes runs noted, $displays displays, $unmanaged without a window manager, $open open to any client"
fi
# Once a run has ended its server no longer answers with the run's cookie.
for note in "$dir"/notes/*; do
  display=$(cut -d' ' -f1 "$note")
  if DISPLAY=$display XAUTHORITY="$dir/cookies/$(basename "$note")" xprop -root >/dev/null 2>&1; then
    fail "the server of $display still runs after its run ended"
  fi
done

# Exit status and log: COMMAND # status # log kept
log=$dir/logs/run.log
while IFS='#' read -r command status kept; do
  rm -f "$log"
  "$wrap" --log "$log" bash -c "$command" </dev/null >/dev/null 2>&1
  got=$?
  [ "$got" = "$status" ] || fail "'$command' ended with $got, not $status"
  if [ "$kept" = yes ]; then
    grep -q '^said$' "$log" 2>/dev/null || fail "'$command' failed but its log was not kept"
  elif [ -e "$log" ]; then
    fail "'$command' passed but its log was kept"
  fi
done <<'EOF'
xprop -root >/dev/null || exit 9; echo said#0#no
echo said; exit 3#3#yes
echo said >&2; exit 1#1#yes
EOF

# The runtime folder: MEANING # XDG_RUNTIME_DIR given ("-" for unset) # what the command gets
# (kept: the one given; private: a folder of its own, mode 700, gone when the run ends).
mkdir -m 700 "$dir/own-runtime"
mkdir -m 755 "$dir/open-runtime"
: >"$dir/file-runtime"
while IFS='#' read -r meaning given expect; do
  if [ "$given" = - ]; then
    got=$(cd "$dir" && env -u XDG_RUNTIME_DIR "$wrap" bash -c 'stat -c "%n %a %U" "$XDG_RUNTIME_DIR"' 2>&1 </dev/null)
  else
    got=$(cd "$dir" && XDG_RUNTIME_DIR=$given "$wrap" bash -c 'stat -c "%n %a %U" "$XDG_RUNTIME_DIR"' 2>&1 </dev/null)
  fi
  read -r folder mode owner <<<"$got"
  if [ "$expect" = kept ]; then
    [ "$folder" = "$given" ] || fail "runtime folder, $meaning: the command got '$got', not $given"
  elif [ "$folder" = "$given" ] || [ "${folder:0:1}" != / ] || [ "$mode" != 700 ] || [ "$owner" != "$(id -un)" ]; then
    fail "runtime folder, $meaning: the command got '$got', not a private folder of its own"
  elif [ -e "$folder" ]; then
    fail "runtime folder, $meaning: $folder is still there after the run"
  fi
done <<EOF
unset#-#private
empty##private
a usable one#$dir/own-runtime#kept
one others may enter (mode 755)#$dir/open-runtime#private
one that does not exist#$dir/no-runtime#private
a relative path#own-runtime#private
a file#$dir/file-runtime#private
EOF
[ "$(stat -c %a "$dir/open-runtime")" = 755 ] || fail "runtime folder: the one others may enter was changed"
# A Qt program started without one says nothing about its runtime folder.
said=$(env -u XDG_RUNTIME_DIR "$wrap" "$qt_program" "$dir/screen.png" 2>&1 </dev/null)
got=$?
[ "$got" = 0 ] || fail "$qt_program ended with $got: $said"
if grep -i 'runtime' <<<"$said"; then fail "$qt_program spoke of its runtime folder"; fi

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "PASS: $runs runs beside another program's servers, $displays displays, each managed and closed to others; status, log and runtime folder as expected"
