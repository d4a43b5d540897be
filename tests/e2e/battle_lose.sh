#!/usr/bin/env bash
# Loses a first battle in the real game, headless, on a fresh save, and checks the dumps: the
# bases' health, the battle interface gone, the end window and the battle counters.
#   battle_lose.sh EPOCH_LANES SCRIPT WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 script=$2 work=$3

fresh_work "$work"
run_headless "$game" --script "$script"

PYTHONPATH="$here" python3 - <<'PY'
from dump_checks import expect, fail, load, widgets

battle, lost, menu = load("battle"), load("lost"), load("menu")

expect("battle: bases", battle["bases"],
       {"player": {"health": 500.0, "maxHealth": 500.0, "dead": False},
        "enemy": {"health": 1000.0, "maxHealth": 1000.0, "dead": False}})
w = widgets(battle)
expect("battle: PlayerHomeHealthText", w.get("PlayerHomeHealthText", {}).get("text"), "500")
expect("battle: EnemyHomeHealthText", w.get("EnemyHomeHealthText", {}).get("text"), "1k")
expect("battle: UnitCard0 visible", w.get("UnitCard0", {}).get("visible"), True)

expect("lost: player's base", lost["bases"]["player"],
       {"health": 0.0, "maxHealth": 500.0, "dead": True})
expect("lost: enemy's base dead", lost["bases"]["enemy"]["dead"], False)
w = widgets(lost)
for name in ("UnitCard0", "PauseButton", "FoodCount", "PlayerHomeHealthText"):
    expect(f"lost: {name} visible", w.get(name, {}).get("visible", False), False)
expect("lost: EndBattleResult", w.get("EndBattleResult", {}).get("text"), "Defeat")
expect("lost: EndBattleCollect interactable",
       w.get("EndBattleCollect", {}).get("interactable"), True)
level = lost["level"]
expect("lost: battle counter", level["battleCounter"], 1)
expect("lost: wins counter", level["winsCounter"], 0)
expect("lost: locations completed", level["locationsCompleted"], 0)
expect("lost: saved battle number", lost["save"]["battleNumber"], 1)
if level["enemyUnits"] < 1:
    fail("lost: no enemy unit is left standing")

# Collecting reloads the scene: a new battle may start at full health.
expect("menu: battle started", menu["level"]["battleStarted"], False)
expect("menu: player's base", menu["bases"]["player"],
       {"health": 500.0, "maxHealth": 500.0, "dead": False})
expect("menu: BattleButton interactable", widgets(menu).get("BattleButton", {}).get("interactable"), True)
PY
echo "battle lose: all checks passed"
