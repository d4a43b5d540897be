#!/usr/bin/env bash
# Wins a first battle in the real game, headless, on a fresh save, pressing keys only; checks the
# help, the pause, the win and the collected coins from the dumps.
#   battle_keys.sh EPOCH_LANES SCRIPT WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 script=$2 work=$3

fresh_work "$work"
run_headless "$game" --script "$script"

PYTHONPATH="$here" python3 - <<'PY'
from dump_checks import expect, fail, load, widgets

help_ = widgets(load("help"))
expect("help: KeyHelpClose visible", help_.get("KeyHelpClose", {}).get("visible"), True)
expect("help: first row", help_.get("KeyHelpRow0Key", {}).get("text"), "Esc")

paused = load("paused")
w = widgets(paused)
expect("paused: PauseBack visible", w.get("PauseBack", {}).get("visible"), True)
expect("paused: KeyHelpClose visible", w.get("KeyHelpClose", {}).get("visible", False), False)
spawned = sum(1 for unit in paused["units"] if unit["side"] == "player")
expect("paused: clubmen sent", spawned, 1)

won = load("won")
expect("won: enemy's base dead", won["bases"]["enemy"]["dead"], True)
expect("won: player's base dead", won["bases"]["player"]["dead"], False)
spawned = sum(1 for unit in won["units"] if unit["side"] == "player")
if not 1 <= spawned <= 15:
    fail(f"won: {spawned} clubmen standing, expected 1 to 15 (one a press of 1)")
expect("won: EndBattleResult", widgets(won).get("EndBattleResult", {}).get("text"), "Victory!")

menu = load("menu")
expect("menu: scene", menu["scene"], "Game")
expect("menu: wins", menu["level"]["winsCounter"], 1)
expect("menu: BattleButton visible", widgets(menu).get("BattleButton", {}).get("visible"), True)
if menu["save"]["coinsCount"] < 3 * 400:
    fail(f"menu: {menu['save']['coinsCount']} coins after collecting, expected at least {3 * 400}")
PY
echo "battle keys: all checks passed"
