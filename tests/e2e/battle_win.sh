#!/usr/bin/env bash
# Wins a first battle in the real game, headless, on a fresh save, and checks the dumps: every
# press found the card unlocked, the enemy's base fell, the end window, the battle counters and
# the location opened by the win.
#   battle_win.sh EPOCH_LANES SCRIPT WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 script=$2 work=$3

fresh_work "$work"
run_headless "$game" --script "$script"

PYTHONPATH="$here" python3 - <<'PY'
from dump_checks import expect, fail, load, widgets

presses = 5
for press in range(1, presses + 1):
    before = load(f"press{press}")
    expect(f"press {press}: card locked", before["level"]["cards"][0]["locked"], False)
    # Every press so far spawned one; a clubman may already have fallen in the fight.
    spawned = sum(1 for unit in before["units"] if unit["side"] == "player")
    expect(f"press {press}: player units spawned before it", spawned, press - 1)

purse = widgets(load("press5")).get("CoinsCollectedCount", {})
expect("press 5: battle purse visible", purse.get("visible"), True)
if not purse.get("text", "").isdigit():
    fail(f"press 5: the battle purse shows {purse.get('text')!r}, not a whole number")

won, menu = load("won"), load("menu")
expect("won: enemy's base", won["bases"]["enemy"], {"health": 0.0, "maxHealth": 1000.0, "dead": True})
expect("won: player's base dead", won["bases"]["player"]["dead"], False)
w = widgets(won)
for name in ("UnitCard0", "PauseButton", "FoodCount", "CoinsCollectedCount", "EnemyHomeHealthText"):
    expect(f"won: {name} visible", w.get(name, {}).get("visible", False), False)
expect("won: EndBattleResult", w.get("EndBattleResult", {}).get("text"), "Victory!")
expect("won: EndBattleCollect interactable",
       w.get("EndBattleCollect", {}).get("interactable"), True)
level = won["level"]
expect("won: battle counter", level["battleCounter"], 1)
expect("won: wins counter", level["winsCounter"], 1)
expect("won: locations completed", level["locationsCompleted"], 1)
expect("won: saved wins", won["save"]["winsCounter"], 1)
if not w.get("EndBattleReward", {}).get("text"):
    fail("won: the end window shows no reward")

# The win opened the next location, where the next start-up opens.
expect("menu: location", menu["level"]["location"], 1)
expect("menu: enemy's base", menu["bases"]["enemy"]["maxHealth"], 2750.0)
# Each hit on the enemy's base paid 3 coins a damage point (first age), the killing hit in full.
if menu["save"]["coinsCount"] < 3 * 1000:
    fail(f"menu: {menu['save']['coinsCount']} coins after collecting, expected at least {3 * 1000}")
PY
echo "battle win: all checks passed"
