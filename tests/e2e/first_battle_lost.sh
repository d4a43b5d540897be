#!/usr/bin/env bash
# Loses the first battle on a fresh save and checks what the game says next: the defeat window's
# advice, then a tutorial that sends the player to fight again for the upgrade it asks for.
#   first_battle_lost.sh EPOCH_LANES SCRIPT WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 script=$2 work=$3

fresh_work "$work"
run_headless "$game" --script "$script"

PYTHONPATH="$here" python3 - <<'PY'
from dump_checks import expect, load, widgets

lost = load("lost")
expect("lost: the player's base fell", lost["bases"]["player"]["dead"], True)
w = widgets(lost)
expect("lost: advice shown", w["DefeatAdvice"]["visible"], True)
expect("lost: advice", w["DefeatAdvice"]["text"],
       "Every battle pays coins: fight again and spend them on upgrades.")
expect("lost: the guide on the collect button", lost["tutorial"]["pointing"], "EndBattleCollect")

menu = load("menu")
expect("menu: coins short of the upgrade", menu["save"]["coinsCount"] < 150, True)
expect("menu: the upgrades tab", menu["tutorial"]["pointing"], "TabUpgrades")
upgrades = load("upgrades")
expect("upgrades: step", upgrades["tutorial"]["name"], "PointAtFoodUpgrade")
expect("upgrades: back to the battle tab", upgrades["tutorial"]["pointing"], "TabBattle")
expect("upgrades: hint", widgets(upgrades)["TutorialHint"]["text"],
       "Win a battle for the 150 coins of the food upgrade")
back = load("back")
expect("back: the battle button", back["tutorial"]["pointing"], "BattleButton")
print("first battle lost: all checks passed")
PY
