#!/usr/bin/env bash
# Runs a command on a private X display with a window manager and a session bus, the way a user's
# desktop has them; for machines without a display. Needs Xvfb, openbox and dbus-run-session.
# With --accessibility the session also has the accessibility bus of a screen reader's desktop:
# its bus and registry (at-spi2-core) up and announced as in use, as Orca announces them, so that
# programs started in it make their windows readable; needs gdbus too.
# Usage: scripts/desktop-session.sh [--accessibility] command [arguments...]
set -euo pipefail

accessibility=0
if [ "${1:-}" = "--accessibility" ]; then
  accessibility=1
  shift
fi

runtime=$(mktemp -d /tmp/tovu-desktop-XXXXXX)
chmod 700 "$runtime"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$runtime/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 200); do [ -s "$runtime/display" ] && break; sleep 0.05; done
if [ ! -s "$runtime/display" ]; then
  echo "Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$(tr -d '[:space:]' <"$runtime/display")"
export XDG_RUNTIME_DIR="$runtime"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

openbox >/dev/null 2>&1 &
pids+=($!)
# The window manager owns its selection once it manages windows.
for _ in $(seq 100); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then break; fi
  sleep 0.05
done

if [ "$accessibility" -eq 0 ]; then
  dbus-run-session -- "$@"
  exit
fi
# Setting the status starts the accessibility bus; each toolkit asks it at start whether to speak.
# shellcheck disable=SC2016
dbus-run-session -- bash -c '
  set -euo pipefail
  for property in IsEnabled ScreenReaderEnabled; do
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
      --method org.freedesktop.DBus.Properties.Set org.a11y.Status "$property" "<true>" >/dev/null
  done
  exec "$@"' desktop-session "$@"
