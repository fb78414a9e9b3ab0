#!/bin/sh
# Start-up speed: starts the program RUNS times with an empty storage folder of
# its own and prints each first-screen time and, as its last line, the median:
#   startup: first_screen_ms_median=N runs=R
# Usage: startup-bench.sh PROGRAM [RUNS]   (needs a display: run it under Xvfb)
set -eu
program=$1
runs=${2:-5}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
times=""
i=0
while [ "$i" -lt "$runs" ]; do
  rm -rf "$home/data" "$home/config"
  mkdir -p "$home/data" "$home/config"
  line=$(XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    "$program" --screenshot "$home/first.png" 2>/dev/null | tail -n 1)
  ms=${line#first-screen: ms=}
  echo "run $i: $ms ms"
  times="$times $ms"
  i=$((i + 1))
done
median=$(printf '%s\n' $times | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
echo "startup: first_screen_ms_median=$median runs=$runs"
