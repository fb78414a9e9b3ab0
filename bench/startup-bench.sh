#!/bin/sh
# Start-up speed: starts the program RUNS times with an empty storage folder of
# its own and prints each first-screen time and, as its last line, the median:
#   startup: first_screen_ms_median=N runs=R
# Usage: startup-bench.sh PROGRAM [RUNS]   (needs a display: run it under Xvfb)
set -eu
. "$(dirname "$0")/first-screen.sh"
program=$1
runs=${2:-5}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
fresh_homes() {
  rm -rf "$home/data" "$home/config"
  mkdir -p "$home/data" "$home/config"
}
first_screen_runs "$program" "$runs" fresh_homes "$home/data" "$home/config" "$home/first.png" ""
median=$first_screen_median
echo "startup: first_screen_ms_median=$median runs=$runs"
