#!/usr/bin/env bash
# A card upgrade survives a lost dungeon: a returning player upgrades the one card its two
# duplicates pay for, then enters the first dungeon and lets the zombies take the base. The
# defeat reloads the scene without a save of its own, and the card is still at level 2 with its
# duplicates spent, on the grid and in the save file.
#   upgrade_kept.sh EPOCH_LANES SCRIPT WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 script=$2 work=$3

fresh_work "$work"
# Every catalogue card needs its record; the first is owned with the two duplicates a level costs.
cards=$(python3 - "$here/../../assets/config/core.json" <<'PY'
import json, sys
names = [card["Name"] for card in json.load(open(sys.argv[1]))["BonusCards"]]
records = [{"Name": name, "Bought": i == 0, "New": False, "Level": 0,
            "CardsCollected": 2 if i == 0 else 0} for i, name in enumerate(names)]
print(json.dumps(records))
PY
)
past_tutorial '"BonusCardInGamesDatas": '"$cards"
run_headless "$game" --script "$script"

PYTHONPATH="$here" python3 - <<'PY'
import json
from dump_checks import expect, load, widgets

upgraded, home = load("upgraded"), load("home")
expect("upgraded: tile level", widgets(upgraded)["CardTile0Level"]["text"], "Level 2")
expect("lost: no dungeon completed", home["save"]["dungeonCompletedNumber"], 0)
expect("home: tile level", widgets(home)["CardTile0Level"]["text"], "Level 2")
expect("home: tile duplicates", widgets(home)["CardTile0Collected"]["text"], "0/3")
card = json.load(open("data/general.json"))["BonusCardInGamesDatas"][0]
expect("save file: level", card["Level"], 1)
expect("save file: duplicates", card["CardsCollected"], 0)
PY
echo "upgrade kept: all checks passed"
