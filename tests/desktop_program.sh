# Sourced by the test scripts that run the program on a desktop: a folder of the run's own, which
# holds the program's settings, data and state and goes at the end with the program ($program, its
# process id once started), and wait_for.
work=$(mktemp -d)
program=""
cleanup() {
  if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state"

# wait_for SECONDS COMMAND...: until the command succeeds, at most that long.
wait_for() {
  local tries=$(($1 * 10))
  shift
  for _ in $(seq "$tries"); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  return 1
}
