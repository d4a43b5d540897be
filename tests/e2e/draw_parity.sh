#!/usr/bin/env bash
# Plays one scripted battle three times on fresh saves, twice only simulating the frames and once
# drawing every frame, and checks that every dump and the saved file come out byte for byte the
# same: a run repeats exactly, and nothing a script reads depends on drawing.
#   draw_parity.sh EPOCH_LANES SCRIPT WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 script=$2 work=$3

for run in simulated again drawn; do
  fresh_work "$work/$run"
  flags=()
  [[ $run == drawn ]] && flags=(--draw)
  run_headless "$game" --script "$script" "${flags[@]}"
done

cd "$work"
for file in shots/menu.json shots/battle.json shots/paused.json shots/resumed.json \
    data/general.json; do
  for run in again drawn; do
    if ! cmp -s "simulated/$file" "$run/$file"; then
      echo "$file differs between the simulated run and the $run run:" >&2
      diff <(python3 -m json.tool "simulated/$file") <(python3 -m json.tool "$run/$file") \
        | head -20 >&2
      exit 1
    fi
  done
done
echo "draw parity: all checks passed"
