#!/bin/sh
# The main menu with many tables: for each size, writes a store of that many tables through the
# program's own table list, starts the program RUNS times on a copy of it (the first screen's
# time, as startup-bench.sh) and times the menu's frames at rest and while its list scrolls. The
# store is signed with its own path, so every run gets a fresh copy at the path it was written at.
# One line per size, the last of its block:
#   tables=N first_screen_ms_median=A rest_frame_ms_median=B scroll_frame_ms_median=C scroll_frame_ms_p95=D
# Usage: tables-bench.sh PROGRAM TABLES_BENCH [RUNS] ["SIZES"] [FRAMES]   (needs a display: run it
# under Xvfb; the defaults are 5 runs, sizes "0 100 1000" and 240 frames)
set -eu
. "$(dirname "$0")/first-screen.sh"
program=$1
bench=$2
runs=${3:-5}
sizes=${4:-0 100 1000}
frames=${5:-240}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A fresh copy of the written store at the path it was written at.
fresh_copy() {
  rm -rf "$work/run"
  cp -r "$work/store" "$work/run"
}
for size in $sizes; do
  rm -rf "$work/run" "$work/store"
  mkdir -p "$work/run/config"
  "$bench" --write "$size" "$work/run" >/dev/null 2>&1
  cp -r "$work/run" "$work/store"
  first_screen_runs "$program" "$runs" fresh_copy "$work/run" "$work/run/config" "$work/first.png" "tables=$size "
  median=$first_screen_median
  fresh_copy
  menu=$("$bench" --menu "$work/run" --frames "$frames" 2>/dev/null | tail -n 1)
  frame=${menu#menu: tables=* }
  echo "tables=$size first_screen_ms_median=$median $frame"
done
