#!/usr/bin/env bash
# The demo bot's first moments on a fresh save, headless: it leaves the menu for a battle,
# spawns units and saves the menu and battle screenshots.
#   demo_start.sh EPOCH_LANES PNG_CHECK WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 png_check=$2 work=$3

fresh_work "$work"
printf 'wait 15\ndump shots/battle.json\n' > watch.script
run_headless "$game" --demo-shots shots --script watch.script

python3 - shots/battle.json <<'PY'
import json, sys
level = json.load(open(sys.argv[1]))["level"]
if not level["battleStarted"] or level["battleCounter"] != 1:
    sys.exit(f"no first battle: started {level['battleStarted']}, counter {level['battleCounter']}")
if level["playerUnits"] < 1:
    sys.exit("the demo spawned no unit in 15 s")
PY
for shot in menu battle; do
  [[ -s shots/$shot.png ]] || { echo "shots/$shot.png missing" >&2; exit 1; }
done
[[ ! -e shots/end.png ]] || { echo "shots/end.png taken before any battle ended" >&2; exit 1; }
# The menu's battle button gives way to the battle interface (src/game/scene/menu_builder.cpp).
"$png_check" changed shots/menu.png shots/battle.png 0 0 1920 1080
echo "demo start: all checks passed"
