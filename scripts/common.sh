# Shared by scripts/run and scripts/test: the packages of scripts/packages.txt and the build.
# shellcheck shell=bash

QUILLORY_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
  local missing=()
  local pkg
  while read -r pkg; do
    case "$pkg" in ''|'#'*) continue ;; esac
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done < "$QUILLORY_ROOT/scripts/packages.txt"
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# configure_and_build <build dir> [cmake options...]
configure_and_build() {
  local dir=$1
  shift
  cmake -S "$QUILLORY_ROOT" -B "$dir" -G Ninja "$@"
  timed_build "$dir"
}

# timed_build <build dir> [cmake --build options...]: builds, then prints the build's wall time and
# the CPU time of everything it ran, and keeps that line in <build dir>/build-time.txt, so that
# the cost of a change shows at every CI run.
timed_build() {
  local dir=$1
  shift
  local start=$SECONDS before
  children_cpu_seconds
  before=$CHILDREN_CPU_SECONDS
  cmake --build "$dir" --parallel "$(nproc)" "$@"
  children_cpu_seconds
  local line
  line="build $(basename "$dir"): $((SECONDS - start)) s wall, $(awk -v a="$CHILDREN_CPU_SECONDS" -v b="$before" \
    'BEGIN { printf "%d", a - b }') s CPU (user and system)"
  echo "$line" | tee "$dir/build-time.txt"
}

# Sets CHILDREN_CPU_SECONDS to the user and system seconds of this shell's finished children. It
# must run in this shell, not in a command substitution, whose subshell reports only its own.
children_cpu_seconds() {
  local file
  file=$(mktemp)
  times >"$file"
  CHILDREN_CPU_SECONDS=$(awk 'NR == 2 { total = 0; for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); total += t[1] * 60 + t[2] } printf "%.1f", total }' "$file")
  rm -f "$file"
}
