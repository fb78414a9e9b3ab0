#!/usr/bin/env bash
# Writes seeded mid-game positions of every built-in game type for rummi-thinker-bench,
# taken from self-play games between roster entries picked by the seed.
#
#   bench/make-positions.sh OUT [SEED]
#
# Run from the build's parent folder (build/bin/rummi-selfplay is used). The same seed
# writes the same file.
set -euo pipefail

out=${1:?usage: make-positions.sh OUT [SEED]}
seed=${2:-11}
selfplay=${SELFPLAY:-build/bin/rummi-selfplay}

: > "$out"
echo "# Mid-game positions from seeded self-play (seed $seed): TYPE|OPENED|HAND|TABLE|OPPONENTS." >> "$out"
types=("Quon Rummy" "Dutch Rummy" "Easy Rummy" "Tile Rummy" "Tiles 50" "Kessa" "Fast Kessa" "Shanghai" "Windmill"
       "Speedy")
for i in "${!types[@]}"; do
  "$selfplay" --type "${types[$i]}" --games 3 --seed $((seed + i)) --positions "$out" --every 3 > /dev/null
done
echo "$(grep -vc '^#' "$out") positions written to $out" >&2
