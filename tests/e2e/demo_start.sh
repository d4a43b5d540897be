#!/usr/bin/env bash
# The demo bot's first moments on a fresh save, headless: it leaves the menu for a battle,
# spawns units and saves the menu and battle screenshots.
#   demo_start.sh EPOCH_LANES PNG_CHECK WORK_DIR
set -euo pipefail
game=$1 png_check=$2 work=$3

rm -rf "$work"
mkdir -p "$work"
cd "$work"
printf 'wait 15\ndump shots/battle.json\n' > watch.script
"$game" --headless --data-dir "$work/data" --seed 1 --clock 2026-12-23T10:00:00Z \
  --culture en-US --demo-shots shots --script watch.script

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
