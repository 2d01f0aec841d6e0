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

# Whether something listens on the loopback port; bash connects itself, no tool needed. A
# program that listens and never takes the connection holds it: that is taken too, after a while.
port_taken() {
  local status=0
  timeout 3 bash -c 'exec 3<>"/dev/tcp/127.0.0.1/$1"' port "$1" 2>/dev/null || status=$?
  [ "$status" -eq 0 ] || [ "$status" -eq 124 ]
}

# Whether a process holds the installation's lock. Every Quillory of the installation holds it,
# shared. A regular file only; should a pipe take its place after the look, the open would wait
# for a writer: a lock that cannot be told within a while counts as held.
lock_held() {
  local lock="$1/install/quillory.lock" status=0
  [ -f "$lock" ] && [ ! -L "$lock" ] && [ -r "$lock" ] && command -v flock >/dev/null || return 1
  timeout 3 flock --nonblock --exclusive "$lock" true 2>/dev/null || status=$?
  [ "$status" -ne 0 ]
}

# already_running <build dir> <port>: says what of an earlier run still runs and returns 0, or
# returns 1 in silence when nothing does.
already_running() {
  local dir=$1 port=$2 pid
  if lock_held "$dir" || installation_in_use "$dir"; then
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
