#!/usr/bin/env bash
# Quick taps on the first article of a run, in a virtual display: the program
# is started with a push that opens an article at once, as a user would from
# a notification, and the article's favourite star is tapped every tenth of a
# second while the page comes in and after. Checked, on each of a few starts:
# the program lives on; its window stays the one native window it was first
# shown as (one made anew when the browser engine joins it shows black, and
# input and focus changes queued for the old one meet a window that is gone)
# and never shows black; the article shows whole afterwards and the star
# still answers a tap. The browser engine starts with the article's own web
# view, while the taps come in: the window, made ready for web content before
# it was first shown, must hold.
# Usage: taps.sh BIN_DIR SHOT_DIR [STARTS]   (exit 77: no Xvfb/xdotool/python3/dbus-daemon here)
set -uo pipefail
bin=$1
shots=$2
starts=${3:-3}
here=$(cd "$(dirname "$0")" && pwd)
name=taps
. "$here/session.sh"
# The article's favourite star in the bar, and a point inside it that the
# filled star covers and the outlined one leaves in the bar's colour.
star=309,42
star_inside=309,40

# The program's visible native window. Once in a dozen starts a search made
# just after the first frame came back empty, so it is asked until it answers.
program_window() {
  local w
  for _ in $(seq $(( 50 * scale ))); do
    w=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -1)
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}

for start in $(seq "$starts"); do
  # Each start is a first run: settings of its own.
  export XDG_DATA_HOME=$work/data$start XDG_CONFIG_HOME=$work/config$start XDG_CACHE_HOME=$work/cache$start
  rm -f "$work/stop"
  # Watched from before the start: the window may be made anew at any time.
  "$py" "$here/frame.py" blackest "$frame" 0,0,375,667 "$work/stop" >"$work/black" &
  watcher=$!
  setsid "$bin/canyon-guide" --device iphone6 --server "$address" --push '{"aps":{"alert":"x"},"aid":"1001"}' \
    >"$work/app.log" 2>&1 &
  app=$!
  pids+=($app)
  # The window's first frame: the bar's colour at its top.
  await 5,60 "$bar" 30 || { shot taps-start-failed; fail "start $start: the window did not show"; }
  # The program's one visible native window, as first shown.
  window=$(program_window) || fail "start $start: no visible window of the program"
  # Taps from the first frame on, while the article slides in and its page
  # loads: where it lands before the article is up, the home's bar takes it.
  xdotool mousemove ${star/,/ } click --repeat 70 --delay 100 1
  await 12,80 FFFFFF 15 || { shot taps-article-failed; fail "start $start: the article did not open"; }
  await 370,640 "$bar" 10 || { shot taps-article-failed; fail "start $start: the article's comment bar did not show"; }
  settle "start $start after the taps"
  touch "$work/stop"
  wait "$watcher"
  now=$(program_window)
  [ "$now" = "$window" ] || fail "start $start: the window was made anew (native window $window, now ${now:-none})"
  read -r black reads <"$work/black"
  echo "taps: start $start: most black rows $black in $reads reads"
  [ "$black" -le 8 ] || { shot "taps-black-$start"; fail "start $start: the window showed $black black rows (in $reads reads)"; }
  [ "$start" = 1 ] && shot taps-article
  # The star still answers: one more tap turns it over.
  before=$(pixel "$star_inside")
  xdotool mousemove ${star/,/ } click 1
  await "$star_inside" "$before" 10 not || { shot taps-star-failed; fail "start $start: the star did not answer a tap"; }
  kill -0 "$app" 2>/dev/null || fail "start $start: the program ended"
  kill "$app"
  wait "$app" 2>/dev/null
  status=$?
  # Ended by the signal sent, not by one of its own.
  [ "$status" = 143 ] || fail "start $start: the program ended with status $status"
done
echo "taps: $starts starts, the star tapped every tenth of a second as the first article came in; no crash, no black window"
