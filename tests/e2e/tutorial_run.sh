#!/usr/bin/env bash
# Plays a fresh save's tutorial headless by tapping each step's target, through a restart in
# the middle of the first battle; checks the dumps and the save file.
#   tutorial_run.sh EPOCH_LANES SCRIPT WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 script=$2 work=$3

fresh_work "$work"
run_headless "$game" --script "$script"
cp data/general.json shots/saved.json

PYTHONPATH="$here" python3 - <<'PY'
import json
from dump_checks import TAB_LOCKS, TUTORIAL_STEPS, expect, load, locked_tabs, widgets


def tutorial(name, step, target, pointing):
    dump = load(name)
    expect(f"{name}: tutorial", dump["tutorial"],
           {"active": True, "step": step, "name": TUTORIAL_STEPS[step], "completed": False,
            "target": target, "pointing": pointing})
    return dump


start = tutorial("start", 0, "BattleButton", "BattleButton")
w = widgets(start)
expect("start: finger shown", w["TutorialFinger"]["visible"], True)
expect("start: hint", w["TutorialHint"]["text"], "Tap BATTLE to start your first fight")
expect("start: locked tabs", locked_tabs(start), TAB_LOCKS)
expect("start: quests off", start["quests"]["active"], "None")

card = tutorial("card", 2, "UnitCard0", "UnitCard0")
expect("card: finger on the card", widgets(card)["TutorialFinger"]["visible"], True)
# The upgrades tab is out of view in battle: the finger stays on the cards, with the battle's line.
spawned = tutorial("spawned", 4, "TabUpgrades", "UnitCard0")
expect("spawned: hint", widgets(spawned)["TutorialHint"]["text"],
       "Send units down the lanes and destroy the enemy base")

restarted = tutorial("restarted", 4, "TabUpgrades", "TabUpgrades")
expect("restarted: locked tabs", locked_tabs(restarted), TAB_LOCKS[1:])
expect("restarted: finger on the tab", widgets(restarted)["TutorialFinger"]["visible"], True)
# The battle cut short paid nothing: the upgrade's coins come from a battle first.
upgrades = tutorial("upgrades", 5, "BattleButton", "TabBattle")
expect("upgrades: hint", widgets(upgrades)["TutorialHint"]["text"],
       "Win a battle for the 150 coins of the food upgrade")

saved = json.load(open("shots/saved.json"))
expect("saved steps", saved["tutorStepsCompleted"], 5)
expect("saved completed", saved["tutorCompleted"], False)
print("tutorial run: all checks passed")
PY
