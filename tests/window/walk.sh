#!/usr/bin/env bash
# Drives the real program in a virtual display as a user would: opens the
# side menu, the sign-in screen and the register screen, types into a field,
# opens an article, and checks each frame (the navigation bar whole, no black strip) and that
# the program printed nothing on the way, the browser engine included.
# Usage: walk.sh BIN_DIR SHOT_DIR      (exit 77: no Xvfb/xdotool/python3/dbus-daemon here)
set -uo pipefail
bin=$1
shots=$2
here=$(cd "$(dirname "$0")" && pwd)
name=walk
. "$here/session.sh"
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache

setsid "$bin/canyon-guide" --device iphone6 --server "$address" >"$work/app.log" 2>&1 &
app=$!
pids+=($app)

click() { xdotool mousemove "$1" "$2" click 1; }
# The home screen, with the launch screen gone: its band of the bar's colour
# lies at the bottom until the launch ad's time is over, and the ad may come
# in after the home's bar already shows.
home_shown() { [ "$(pixel 5,60)" = "$bar" ] && [ "$(pixel 5,600)" != "$bar" ]; }
await_home() {
  local tries=$(( $1 * scale * 10 ))
  for _ in $(seq "$tries"); do
    kill -0 "$app" 2>/dev/null || fail "the program ended"
    home_shown && return 0
    sleep 0.1
  done
  return 1
}
# The screen shows a whole 64-point navigation bar over white content and no black rows.
check_screen() {
  [ "$(pixel 5,60)" = "$bar" ] || fail "$1: the navigation bar is shorter than 64 points ($(pixel 5,60) at y 60)"
  local black
  black=$("$py" "$here/frame.py" rows "$frame" 0,0,375,667)
  [ "$black" = 0 ] || fail "$1: $black black rows in the window"
}

await_home 30 || { shot home-failed; fail "the home screen did not show"; }
settle home
home_shown || { shot home-failed; fail "the home screen did not stay"; }
shot home
check_screen home

click 28 42
settle menu
shot menu
click 160 97
await 5,66 FFFFFF 10 || { shot signin-failed; fail "the sign-in screen did not show"; }
settle sign-in
shot signin
check_screen sign-in

click 66 403
settle register
shot register
check_screen register
click 150 106
xdotool type --delay 30 "walker@example.cn"
settle "register after typing"
shot register-typed
check_screen "register after typing"

# Back to home, then an article of the daily list: web content shows, and
# the browser engine starts without a word.
click 28 42
settle "back to sign-in"
click 28 42
settle "back to the menu"
# Sign-in was opened from the side menu, so back leads there; a tap on the
# home beside it closes it.
click 320 300
await 5,60 "$bar" 10 || { shot home-again-failed; fail "back did not lead home"; }
settle "home again"
click 73 335
# The first row of the daily list, once its reply is in.
row=01587D
await 360,110 "$row" 15 || { shot daily-failed; fail "the daily list did not show"; }
settle daily
shot daily
click 180 110
await 12,80 FFFFFF 15 || { shot article-failed; fail "the article did not open"; }
await 370,640 "$bar" 10 || { shot article-failed; fail "the article's comment bar did not show"; }
settle article
shot article
check_screen article

kill -0 "$app" 2>/dev/null || fail "the program ended"
kill "$app"
wait "$app" 2>/dev/null
if [ -s "$work/app.log" ]; then
  echo "walk: the program printed on a plain walk:"
  cat "$work/app.log"
  exit 1
fi
echo "walk: home, menu, sign-in, register and an article shown whole; nothing printed"
