#!/bin/sh
# Soak run: the program plays itself (--soak: the computer takes the player's seat too, games
# follow one another at the top animation speed) with an empty storage folder of its own, and
# its resident size is read every minute. The last line gives the figures:
#   soak: minutes=M games=G rss_kb_at_10=A rss_kb_at_end=B growth_percent=P errors=E
# growth is from minute 10 (or the first reading when the run is shorter) to the end; errors
# counts the log's error lines. Exits non-zero when the program died, grew by 5 % or more,
# logged an error, or finished fewer games than one per five minutes of the run (a soak that
# stalls, or never plays, proves nothing).
# Usage: soak.sh PROGRAM [MINUTES] [SECONDS_PER_READING] [SEED]   (needs a display: run it under Xvfb)
# (a shorter reading interval tries the script out: MINUTES then counts readings)
#   xvfb-run -a -s '-screen 0 1280x800x24 -extension GLX' bench/soak.sh build/bin/rummi 60
set -eu
program=$1
minutes=${2:-60}
every=${3:-60}
seed=${4:-1}
home=$(mktemp -d)
mkdir -p "$home/data" "$home/config"
log="$home/log.txt"
XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" SDL_AUDIODRIVER=dummy \
  "$program" --soak --seed "$seed" >"$log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT

rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0; }

base=""
last=0
i=0
died=0
while [ "$i" -lt "$minutes" ]; do
  sleep "$every"
  i=$((i + 1))
  if ! kill -0 "$pid" 2>/dev/null; then
    died=1
    echo "reading $i: the program has ended"
    break
  fi
  last=$(rss)
  games=$(grep -c 'soak: games=' "$log" || true)
  echo "reading $i at $((i * every)) s: rss_kb=$last games=$games"
  # The base is the reading at minute 10, or the first one of a run shorter than that.
  if [ -z "$base" ] && { [ $((i * every)) -ge 600 ] || [ $((minutes * every)) -lt 600 ]; }; then
    base=$last
  fi
done
[ -n "$base" ] || base=$last
games=$(grep -c 'soak: games=' "$log" || true)
errors=$(grep -c -i -E '^rummi error|ERROR: AddressSanitizer|runtime error' "$log" || true)
growth=$(awk -v a="$base" -v b="$last" 'BEGIN { if (a > 0) printf "%.2f", (b - a) * 100 / a; else print "0" }')
if [ "$errors" -gt 0 ]; then
  echo "the log's errors:"
  grep -i -E '^rummi error|ERROR: AddressSanitizer|runtime error' "$log" | head -20
fi
# At least one finished game per five minutes of the run.
wanted=$((i * every / 300))
if [ "$games" -lt "$wanted" ]; then
  echo "too few games: $games finished in $((i * every)) s, at least $wanted wanted"
fi
echo "soak: minutes=$i games=$games rss_kb_at_10=$base rss_kb_at_end=$last growth_percent=$growth errors=$errors"
[ "$died" -eq 0 ] && [ "$errors" -eq 0 ] && [ "$games" -ge "$wanted" ] && awk -v g="$growth" 'BEGIN { exit !(g < 5) }'
