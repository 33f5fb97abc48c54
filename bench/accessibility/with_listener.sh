#!/usr/bin/env bash
# Runs a command while an AT-SPI client listens to every text's changes, caret and selection, as
# Orca does, so that Qt's bridge sends each event it is given over the accessibility bus.
# Usage (inside scripts/desktop-session.sh --accessibility): with_listener.sh COMMAND [ARGUMENTS...]
set -euo pipefail
ready=$(mktemp)
/usr/bin/python3 - "$ready" <<'PY' &
import sys
import pyatspi
heard = [0]
def hear(event):
    heard[0] += 1
pyatspi.Registry.registerEventListener(hear, "object:text-changed", "object:text-caret-moved",
                                       "object:text-selection-changed")
open(sys.argv[1], "w").write("listening")
pyatspi.Registry.start()
PY
listener=$!
trap 'kill "$listener" 2>/dev/null || true; rm -f "$ready"' EXIT
for _ in $(seq 100); do [ -s "$ready" ] && break; sleep 0.05; done
# The registry tells the programs of the new listener a moment later.
sleep 0.5
"$@"
