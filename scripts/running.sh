# What of an earlier scripts/run still runs: its Quillory (or the Updater replacing it) and its
# local service. A second run must find them before it changes anything, as the build would install
# over the running program and the data folder the running service serves from.
# shellcheck shell=bash

# installation_in_use <build dir>: a Quillory of the installation, or the Updater that is replacing
# it, found without starting a process per entry of /proc.
installation_in_use() {
  local dir=$1 program="$1/install/browser2/Quillory" process arguments i
  for process in /proc/[0-9]*; do
    [ "$process/exe" -ef "$program" ] && return 0
    mapfile -d '' -t arguments 2>/dev/null <"$process/cmdline" || continue
    for ((i = 0; i + 1 < ${#arguments[@]}; i++)); do
      if [ "${arguments[i]}" = "--browser-path" ] && [ "${arguments[i + 1]}" = "$dir/install" ]; then
        return 0
      fi
    done
  done
  return 1
}

# The process of the build's local service, if one runs.
service_process() {
  local program="$1/tools/localservice/quillory-localservice" process
  for process in /proc/[0-9]*; do
    if [ "$process/exe" -ef "$program" ]; then
      echo "${process#/proc/}"
      return 0
    fi
  done
  return 1
}

# Whether something listens on the loopback port; bash connects itself, no tool needed.
port_taken() {
  (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# already_running <build dir> <port>: says what of an earlier run still runs and returns 0, or
# returns 1 in silence when nothing does.
already_running() {
  local dir=$1 port=$2 pid
  # Every Quillory of the installation holds this lock, shared; a regular file only, as a
  # pipe in its place would hold the open.
  local lock="$dir/install/quillory.lock"
  if { [ -f "$lock" ] && [ ! -L "$lock" ] && [ -r "$lock" ] && ! flock --nonblock --exclusive "$lock" true; } ||
    installation_in_use "$dir"; then
    echo "Quillory of $dir/install is running already: use that window, or quit it and start ./scripts/run again. Nothing was changed." >&2
    return 0
  fi
  if pid=$(service_process "$dir"); then
    echo "The local service of an earlier ./scripts/run is running already (process $pid): stop it, or wait until it stops, and start ./scripts/run again. Nothing was changed." >&2
    return 0
  fi
  if port_taken "$port"; then
    echo "Another program listens on 127.0.0.1:$port, the port of the local service: stop it and start ./scripts/run again. Nothing was changed." >&2
    return 0
  fi
  return 1
}
