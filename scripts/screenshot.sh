#!/usr/bin/env bash
# Takes the screenshot software centres show (data/screenshots/main-window.png): the program of
# the build folder with data/screenshots/page.html in the editor and in the browser, on a private
# desktop of 1280 by 800 pixels. Run after scripts/run.sh or scripts/test.sh has built it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ "${1:-}" != "--inside" ]; then
  bash "$root/scripts/deps.sh" full
  bash "$root/scripts/deps.sh" screenshot
  exec bash "$root/scripts/desktop-session.sh" bash "$0" --inside
fi

work=$(mktemp -d /tmp/tovu-shot-XXXXXX)
trap 'rm -rf "$work"' EXIT
cp "$root/data/screenshots/page.html" "$work/index.html"
# Settings of their own, so that the user's do not show.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state"
"$root/build/src/app/tovu" "$work/index.html" &
program=$!
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name 'index\.html' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }
xdotool windowactivate --sync "$window"
sleep 1
# F9 shows the page in the browser; the engine takes a few seconds to start and paint. Keys go
# to the active window through the XTEST extension, as a keyboard's do.
xdotool key F9
sleep 6
import -window root "$root/data/screenshots/main-window.png"
xdotool key alt+x
wait "$program"
echo "data/screenshots/main-window.png"
