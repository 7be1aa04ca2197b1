# Sourced by the real-window scripts: a virtual display, a session bus and the
# sample server, each leading a process group that the exit takes down, and
# the waits on the frame they share.
# Set before: name, bin, shots, here. Set after: work, pids, app (the
# script's program, once started), frame, address, scale, bar.
for tool in Xvfb xdotool python3 dbus-daemon; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$name: $tool is not installed; skipped"; exit 77; }
done
scale=${CANYON_TEST_TIME_SCALE:-1}
# The frame is read many times a second: a python that starts quickly (a
# version manager's shim can take a second or more to start one).
py=python3
[ -x /usr/bin/python3 ] && py=/usr/bin/python3
work=$(mktemp -d)
pids=()
app=""
cleanup() {
  # Each process leads a group of its own: whatever it forked goes with it.
  for p in "${pids[@]}"; do kill -- "-$p" 2>/dev/null || kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "$name: $*"; [ -s "$work/app.log" ] && { echo "--- program output:"; cat "$work/app.log"; }; exit 1; }

mkdir -p "$shots" "$work/fb" "$work/runtime" && chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# A free display number, told by the server itself.
exec 5<> <(:)
Xvfb -displayfd 5 -screen 0 800x900x24 -fbdir "$work/fb" -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 20 display <&5 || fail "the virtual display did not start"
export DISPLAY=:$display
frame=$work/fb/Xvfb_screen0

# A desktop session has a session bus. Without one, libdbus would fork from
# the program to start a bus (X11 autolaunch) the first time Qt's
# accessibility bridge asks for it, as the window is first shown, and the
# program waits for that child before it paints. Under AddressSanitizer a
# child forked from a threaded process can hang for good in the allocator's
# lock, and the window stays black.
bus=$work/runtime/bus
setsid dbus-daemon --session --nofork --address="unix:path=$bus" >"$work/bus.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -S "$bus" ] && break
  sleep 0.1
done
[ -S "$bus" ] || fail "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$bus

"$bin/sample-server" --port 0 --data-dir "$work/server" >"$work/server.log" 2>&1 &
pids+=($!)
address=""
for _ in $(seq 100); do
  address=$(sed -n 's/^sample-server: listening on \([^,]*\),.*/\1/p' "$work/server.log")
  [ -n "$address" ] && break
  sleep 0.1
done
[ -n "$address" ] || fail "the sample server did not start"

# The navigation bar's colour.
bar=164879
pixel() { "$py" "$here/frame.py" pixel "$frame" "$1"; }
shot() { "$py" "$here/frame.py" save "$frame" "$shots/$1.png" 0,0,375,667; }
# Waits until the pixel at $1 has colour $2 (or, with $4 "not", any other),
# up to $3 seconds (scaled).
await() {
  local tries=$(( $3 * scale * 10 ))
  for _ in $(seq "$tries"); do
    kill -0 "$app" 2>/dev/null || fail "the program ended"
    if [ "${4:-}" = not ]; then [ "$(pixel "$1")" != "$2" ] && return 0
    else [ "$(pixel "$1")" = "$2" ] && return 0; fi
    sleep 0.1
  done
  return 1
}
# Waits until the window has stopped changing: transitions over, replies and
# pictures drawn.
settle() {
  kill -0 "$app" 2>/dev/null || fail "the program ended"
  "$py" "$here/frame.py" still "$frame" 0,0,375,667 $(( 15 * scale )) || { shot "$1-failed"; fail "$1: the window kept changing"; }
}
