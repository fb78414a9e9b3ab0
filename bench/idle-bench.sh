#!/bin/sh
# The program's cost at rest: starts it (under Xvfb when there is no display) with a storage
# folder of its own in each state, lets it settle, and reads its processor time from
# /proc/PID/stat over SECONDS; one line per state:
#   idle: state=menu cpu_pct=X frames=N
# frames counts the frames shown in the window meanwhile (frames run, for a program that
# reports no shown frames). The states: menu (the main menu, no tables), game (an untimed
# game waiting for the player's move), hidden (that game with its window unmapped), timer (a
# game waiting for the player with a running turn timer) and flight (the computer playing both
# seats, cards flying).
# Usage: idle-bench.sh [PROGRAM] [SECONDS] [STATES...]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$here/../build/bin/rummi}
seconds=${2:-20}
if [ $# -gt 2 ]; then
  shift 2
  states=$*
else
  states="menu game hidden timer flight"
fi
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s '-screen 0 1280x800x24 -extension GLX' "$0" "$program" "$seconds" $states
fi
driver=$(dirname "$program")/rummi-idle-driver
[ -x "$driver" ] || driver=$here/../build/bin/rummi-idle-driver
home=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT
ticks=$(getconf CLK_TCK)

# Waits until the report holds a line matching the pattern (at most 60 s).
wait_for() {
  i=0
  while ! grep -q "$1" "$home/report" 2>/dev/null; do
    i=$((i + 1))
    if [ "$i" -gt 600 ] || ! kill -0 "$pid" 2>/dev/null; then
      echo "idle-bench: waited in vain for '$1'" >&2
      cat "$home/log" >&2
      exit 1
    fi
    sleep 0.1
  done
}

# A value of the report's game line ("game running=1 turn=0 ..."), empty before the game.
value() { sed -n "/^game /s/.* $1=\([-0-9]*\).*/\1/p" "$home/report" 2>/dev/null; }

# The player may move: the game runs at the player's turn, nothing queued or flying. Popups
# that wait for the player (the first-run tips) are closed with Escape.
wait_for_move() {
  i=0
  while :; do
    if [ "$(value running)" = 1 ] && [ "$(value mayact)" = 1 ] && [ "$(value modal)" = 0 ] &&
       [ "$(value queue)" = 0 ] && [ "$(value flying)" = 0 ] && [ "$(value actions)" = 0 ] &&
       [ "$(value turn)" = "$(value human)" ]; then
      return 0
    fi
    if [ "$(value modal)" = 1 ]; then
      "$driver" key "$pid" Escape
      sleep 0.5
    fi
    i=$((i + 1))
    if [ "$i" -gt 600 ] || ! kill -0 "$pid" 2>/dev/null; then
      echo "idle-bench: the player's move never came" >&2
      cat "$home/report" "$home/log" >&2
      exit 1
    fi
    sleep 0.1
  done
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

frames() {
  shown=$(sed -n 's/^shown //p' "$home/report")
  if [ -n "$shown" ]; then echo "$shown"; else sed -n 's/^frame //p' "$home/report"; fi
}

start() {
  XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    "$program" --size 1280x760 --seed 7 --report "$home/report" "$@" >"$home/log" 2>&1 &
  pid=$!
}

fresh() {
  rm -rf "$home/data" "$home/config" "$home/report"
  mkdir -p "$home/data" "$home/config"
}

for state in $states; do
  fresh
  case $state in
    menu)
      start
      wait_for '^node main.create'
      wait_for '^game .* sliding=0'
      ;;
    game | hidden | timer | flight)
      limit=0
      [ "$state" = timer ] && limit=120
      XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" "$driver" prepare "$limit" >/dev/null 2>&1
      if [ "$state" = flight ]; then
        start --soak
        wait_for '^game running=1'
      else
        start
        wait_for_move
      fi
      [ "$state" = hidden ] && "$driver" hide "$pid"
      ;;
    *)
      echo "idle-bench: no state $state" >&2
      exit 2
      ;;
  esac
  sleep 2
  c0=$(cpu_ticks "$pid")
  f0=$(frames)
  sleep "$seconds"
  c1=$(cpu_ticks "$pid")
  f1=$(frames)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
  echo "idle: state=$state cpu_pct=$(awk -v c="$((c1 - c0))" -v t="$ticks" -v s="$seconds" \
    'BEGIN { printf "%.2f", 100 * c / t / s }') frames=$((f1 - f0))"
done
