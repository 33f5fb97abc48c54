# Sourced by the test scripts that wait on a window or a process.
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
