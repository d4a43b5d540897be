#!/usr/bin/env bash
# Plays the start of a first battle in the real game, headless, on a fresh save, and checks the
# dumps and the screenshots.
#   battle_run.sh EPOCH_LANES PNG_CHECK SCRIPT WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 png_check=$2 script=$3 work=$4

fresh_work "$work"
run_headless "$game" --script "$script"

# Canvas region around the player's spawn point (300, 450) up to a unit's head; it mirrors
# src/game/scene/battlefield_builder.cpp.
"$png_check" changed shots/before_spawn.png shots/battle.png 250 450 110 180

PYTHONPATH="$here" python3 - <<'PY'
from dump_checks import expect, fail, load, widgets

menu, before, after = load("menu"), load("before_spawn"), load("after_spawn")
w = widgets(menu)
expect("menu: the starting unit's buy button", w.get("BuyUnitCard0", {}).get("visible"), False)
expect("menu: BuyUnitCard1 interactable", w.get("BuyUnitCard1", {}).get("interactable"), True)
expect("menu: BuyUnitCard1 price", w.get("BuyUnitCard1Price", {}).get("text"), "750")
expect("menu: mode", menu["level"]["mode"], "Default")
expect("menu: battle started", menu["level"]["battleStarted"], False)

level = before["level"]
expect("battle: started", level["battleStarted"], True)
expect("battle: battle counter", level["battleCounter"], 1)
expect("battle: cards", [c["unit"] for c in level["cards"]], ["Clubman"])
expect("battle: first card locked", level["cards"][0]["locked"], False)
expect("battle: UnitCard0 interactable", widgets(before).get("UnitCard0", {}).get("interactable"), True)
expect("battle: PauseButton interactable", widgets(before).get("PauseButton", {}).get("interactable"), True)
expect("battle: player units before the tap", level["playerUnits"], 0)
price = level["cards"][0]["foodPrice"]
if level["food"] < price:
    fail(f"food {level['food']} never reached the price {price}")

spent = level["foodCount"] - after["level"]["foodCount"]
expect("battle: player units after the tap", after["level"]["playerUnits"], 1)
# The tap takes two frames of food growth.
if not price - 0.5 <= spent <= price:
    fail(f"the tap took {spent} food, expected the price {price}")
PY
echo "battle run: all checks passed"
