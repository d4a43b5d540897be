#!/usr/bin/env bash
# Runs the game headless through menu_run.script and checks the tab bar's look and each step's
# widgets.
#   menu_run.sh GAME PNG_CHECK SCRIPT WORK
set -eu
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 png_check=$2 script=$3 work=$4
fresh_work "$work"
past_tutorial
run_headless "$game" --script "$script"

# Canvas regions of the upper left of two tabs (the bar: 5 tabs of 376 from x 4, 8 apart); they
# mirror src/game/scene/menu_builder.cpp. Selected tabs are gold, the others blue.
battle="790 60 40 30" cards="1174 60 40 30"
# Before the first frame: the loading screen's sky (art/ui/loading_background.svg), not black.
"$png_check" colour shots/first.png 0 1040 1920 40 2a3a7a 30
"$png_check" colour shots/battle_tab.png $battle ffcf4a 40
"$png_check" colour shots/battle_tab.png $cards 4f6fa6 40
"$png_check" colour shots/cards_tab.png $cards ffcf4a 40
"$png_check" colour shots/cards_tab.png $battle 4f6fa6 40

python3 - <<'PY'
import json, sys
def widgets(name):
    return {w["name"]: w for w in json.load(open(f"shots/{name}.json"))["widgets"]}
def fail(why):
    print(why, file=sys.stderr)
    sys.exit(1)
def expect(dump, name, key, value):
    got = widgets(dump).get(name, {}).get(key)
    if got != value:
        fail(f"{dump}: {name}.{key} is {got!r}, expected {value!r}")

expect("battle_tab", "MenuTabTitle", "text", "Battle")
expect("battle_tab", "BattleButton", "interactable", True)
for tab in ("TabDungeons", "TabUpgrades", "TabBattle", "TabCards", "TabShop"):
    expect("battle_tab", tab, "interactable", True)
expect("cards_tab", "MenuTabTitle", "text", "Cards")
expect("cards_tab", "CardsPanelTitle", "visible", True)
expect("cards_tab", "BattleButton", "visible", False)
expect("evolution", "MenuTabTitle", "text", "Upgrades")
expect("evolution", "SubEvolutionPanelTitle", "visible", True)
expect("evolution", "SubUpgradesPanelTitle", "visible", False)
expect("in_battle", "BattleButton", "visible", False)
expect("in_battle", "TabBattle", "visible", False)
expect("in_battle", "PauseButton", "interactable", True)
expect("resumed", "PauseButton", "interactable", True)
expect("resumed", "PauseBack", "visible", False)
expect("after_leave", "BattleButton", "interactable", True)
expect("after_leave", "MenuTabTitle", "text", "Battle")
events = [json.loads(line) for line in open("data/analytics.jsonl")]
if [e["params"] for e in events if e["event"] == "leave-battle"] != [{"battle-count": 1}]:
    fail(f"expected one leave-battle event for battle 1: {events}")
PY
echo "menu run: all checks passed"
