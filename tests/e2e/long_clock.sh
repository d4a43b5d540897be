#!/usr/bin/env bash
# A game whose engine clocks start at 10^7 s (months of frames) plays the winning first battle
# exactly as a fresh process: the loading screen runs out, the battle is won, and every dump of
# the run matches the fresh run's.
#   long_clock.sh EPOCH_LANES SCRIPT WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 script=$2 work=$3

for run in fresh long; do
  fresh_work "$work/$run"
  uptime=0
  [ "$run" = long ] && uptime=10000000
  run_headless "$game" --uptime "$uptime" --script "$script"
done

cd "$work"
PYTHONPATH="$here" python3 - <<'PY'
import json
from dump_checks import expect, fail

def load(run, name):
    with open(f"{run}/shots/{name}.json") as f:
        return json.load(f)

won = load("long", "won")
expect("long clocks: enemy's base dead", won["bases"]["enemy"]["dead"], True)
for name in ("press1", "press3", "press5", "won", "menu"):
    fresh, long = load("fresh", name), load("long", name)
    differ = sorted(k for k in set(fresh) | set(long) if fresh.get(k) != long.get(k))
    if differ:
        fail(f"{name}: the run from 10^7 s differs from the fresh run in {differ}")
PY
echo "long clock: all checks passed"
