#!/usr/bin/env bash
# Makes the README's picture of a game in progress with the program's own --screenshot.
#
#   tools/make-screenshot.sh [PROGRAM] [OUT] [SECONDS]
#
# In an empty data home the computer plays every seat (--soak) for SECONDS (default 20);
# the store then holds one table whose game is in progress, so the next start resumes it,
# and --screenshot writes that first screen at rest to OUT (default docs/screenshot.png).
# Without a display it runs itself under xvfb-run. The position depends on how far the
# computer got in that time, so two runs give two different games.
set -euo pipefail

program=${1:-build/bin/rummi}
out=${2:-docs/screenshot.png}
play=${3:-20}
size=1024x640

if [ -z "${DISPLAY:-}" ] && [ -z "${RUMMI_SCREENSHOT_UNDER_XVFB:-}" ]; then
    RUMMI_SCREENSHOT_UNDER_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x800x24 -extension GLX' "$0" "$program" "$out" "$play"
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"

"$program" --soak --seed 7 --size "$size" > "$home/soak.log" 2>&1 &
soak=$!
sleep "$play"
kill "$soak"
wait "$soak" || true
if ! grep -q "soak: the computer plays every seat" "$home/soak.log"; then
    echo "make-screenshot: the soak run did not start a game:" >&2
    cat "$home/soak.log" >&2
    exit 1
fi

mkdir -p "$(dirname "$out")"
"$program" --seed 7 --size "$size" --screenshot "$out" > "$home/shot.log" 2>&1 || { cat "$home/shot.log" >&2; exit 1; }
if ! grep -q "first screen: the saved game of" "$home/shot.log"; then
    echo "make-screenshot: the game did not resume:" >&2
    cat "$home/shot.log" >&2
    exit 1
fi
echo "make-screenshot: wrote $out"
