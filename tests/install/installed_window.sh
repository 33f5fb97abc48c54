#!/usr/bin/env bash
# The installed program on a private desktop: it opens the files named after "--" (the last one
# current, its name in the caption), shows the page in the browser with the engine module that
# the installation put under lib, closes with Alt+X as a user closes it, and writes no menu entry
# of its own, since the installation brings one.
# Usage: installed_window.sh LAYOUT PREFIX
set -euo pipefail
source "$1"
prefix=$(cd "$2" && pwd -P)
if [ "${3:-}" != "--inside" ]; then
  need Xvfb openbox xprop xdotool dbus-run-session
  exec bash "$source_dir/scripts/desktop-session.sh" bash "$0" "$1" "$2" --inside
fi

source "$source_dir/tests/desktop_program.sh"
mkdir "$work/site"
printf '<p>first</p>\n' >"$work/site/first.html"
printf '<h1>Installed</h1>\n' >"$work/site/-reverse.html"

window_shown() { window=$(xdotool search --onlyvisible --name 'reverse\.html' 2>/dev/null | head -n 1) && [ -n "$window" ]; }
module_loaded() { grep -qF "$prefix/$moduledir/libtovuWebEngine.so" "/proc/$program/maps"; }
ended() { ! kill -0 "$program" 2>/dev/null; }

cd "$work/site"
"$prefix/$bindir/tovu" first.html -- -reverse.html &
program=$!
wait_for 60 window_shown || fail "no window with -reverse.html in its caption"
caption=$(xdotool getwindowname "$window")
[ "$caption" = "Web-страница: $work/site/-reverse.html" ] || fail "the caption is '$caption'"
xdotool windowactivate --sync "$window"
xdotool key F9
wait_for 60 module_loaded || fail "the engine module under $prefix/$moduledir was not loaded"
# A key pressed while the engine starts can go astray on a slow (sanitizer) build, so the press is
# repeated, as a user would, while the program has not ended.
for _ in $(seq 12); do
  xdotool key alt+x
  if wait_for 5 ended; then break; fi
done
ended || fail "Alt+X did not end the program"
status=0
wait "$program" || status=$?
program=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
[ ! -e "$XDG_DATA_HOME/applications/tovu.desktop" ] || fail "the installed program wrote a menu entry of its own"
[ -f "$XDG_CONFIG_HOME/Varen/Tovu.ini" ] || fail "no settings were written at exit"
echo "the window showed the page with the installed module and closed"
