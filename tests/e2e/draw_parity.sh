#!/usr/bin/env bash
# Plays one scripted battle four times on fresh saves, twice only simulating the frames, once
# drawing every frame and once drawing every frame in full without the drawing caches, and
# checks that every dump and the saved file come out the same (a run repeats exactly, and
# nothing a script reads depends on drawing; only the sprite cache's own figures may differ), and
# that the cached drawing shows the same pictures as the plain one, within a small tolerance.
#   draw_parity.sh EPOCH_LANES PNG_CHECK SCRIPT WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 png_check=$2 script=$3 work=$4

for run in simulated again drawn plain; do
  fresh_work "$work/$run"
  flags=()
  [[ $run == drawn ]] && flags=(--draw)
  [[ $run == plain ]] && flags=(--draw --plain-drawing)
  run_headless "$game" --script "$script" "${flags[@]}"
done

cd "$work"
# The dump without the sprite cache's member, which counts what drawing made.
without_cache() {
  python3 -c 'import json, sys
d = json.load(open(sys.argv[1]), object_pairs_hook=dict)
d.pop("spriteCache", None)
print(json.dumps(d, indent=1, sort_keys=True))' "$1"
}
for file in shots/menu.json shots/battle.json shots/paused.json shots/resumed.json; do
  for run in again drawn plain; do
    if ! diff <(without_cache "simulated/$file") <(without_cache "$run/$file") > diff.txt; then
      echo "$file differs between the simulated run and the $run run:" >&2
      head -20 diff.txt >&2
      exit 1
    fi
  done
done
for run in again drawn plain; do
  if ! cmp -s simulated/data/general.json "$run/data/general.json"; then
    echo "the save differs between the simulated run and the $run run" >&2
    exit 1
  fi
done
# Exact-size copies of vector art are rasterised where the plain drawing scales a nearby size:
# edges move by a pixel, nothing else may.
for shot in menu battle paused resumed; do
  "$png_check" same "drawn/shots/$shot.png" "plain/shots/$shot.png" 1.2 0.02
done
echo "draw parity: all checks passed"
