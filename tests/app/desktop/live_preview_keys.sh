#!/usr/bin/env bash
# The program on a private desktop with the live preview on (its default): the first edit brings
# the web view while the user goes on typing, and the window stays the window it was (the same X
# window, the focus in it), so that no key typed meanwhile is lost; F2 then saves all of them.
# Skipped (77) where a tool it needs is missing (scripts/deps.sh full).
# Usage: live_preview_keys.sh SOURCE_DIR PROGRAM
set -euo pipefail
source_dir=$1
program_file=$2
if [ "${3:-}" != "--inside" ]; then
  for tool in Xvfb openbox xdotool dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (scripts/deps.sh full)"; exit 77; }
  done
  exec bash "$source_dir/scripts/desktop-session.sh" bash "$0" "$1" "$2" --inside
fi

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
source "$source_dir/tests/desktop_program.sh"
export QT_QPA_PLATFORM=xcb

window_shown() { window=$(xdotool search --onlyvisible --name 'page\.html' 2>/dev/null | head -n 1) && [ -n "$window" ]; }
module_loaded() { grep -qF libtovuWebEngine.so "/proc/$program/maps"; }
saved() { [ "$(head -n 1 "$work/page.html")" = "$1" ]; }

printf '<p>a</p>\n' >"$work/page.html"
"$program_file" "$work/page.html" &
program=$!
wait_for 60 window_shown || fail "no window with page.html in its caption"
xdotool windowactivate --sync "$window"
wait_for 10 test "$(xdotool getwindowfocus)" = "$window" || fail "the window did not take the focus"

# The first key is the first edit; the others follow at a typist's pace while the engine starts.
xdotool key End x
for key in y z BackSpace q r s; do
  sleep 0.15
  xdotool key "$key"
done
wait_for 60 module_loaded || fail "the first edit did not start the web view"
sleep 1
xdotool search --onlyvisible --name 'page\.html' | grep -qx "$window" || fail "the window was made anew"
[ "$(xdotool getwindowfocus)" = "$window" ] || fail "the window lost the focus"

xdotool key F2
wait_for 20 saved '<p>a</p>xyqrs' || fail "the file holds '$(head -n 1 "$work/page.html")', not '<p>a</p>xyqrs'"
echo "all keys kept"
