#!/usr/bin/env bash
# The balance check: the demo bot, on a fresh save, headless, wins location 0 within 5 minutes
# of frames, and saves its three screenshots on the way.
#   demo_win.sh EPOCH_LANES PNG_CHECK WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 png_check=$2 work=$3

fresh_work "$work"
run_headless "$game" --demo --demo-shots shots --seconds 300

python3 - data/general.json <<'PY'
import json, sys
save = json.load(open(sys.argv[1]))
if save["locationsCompleted"] < 1:
    sys.exit(f"location 0 not won in 5 minutes: locationsCompleted {save['locationsCompleted']}, "
             f"battles {save['battleNumber']}, wins {save['winsCounter']}")
PY
for shot in menu battle end; do
  [[ -s shots/$shot.png ]] || { echo "shots/$shot.png missing" >&2; exit 1; }
done
# The end window's panel over the middle of the canvas (src/game/scene/end_battle_window_builder.cpp).
"$png_check" changed shots/menu.png shots/end.png 560 250 800 560
echo "demo win: all checks passed"
