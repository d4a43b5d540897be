#!/usr/bin/env bash
# Plays a fresh save through the whole tutorial headless: taps each step's target as the dump
# names it, and plays what the other steps wait for (the first food, the daily quest's goal, a
# win at the newest location). Restarts while the evolve button is pointed at and in the middle
# of a battle at the next-location step; checks every step's dump and the save at the end.
#   tutorial_walk.sh EPOCH_LANES WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 work=$2

fresh_work "$work"

# The script has no loops: this writes the battles out as one tap a second, and waits on the
# game's state (loading screen gone, the end window's button up) rather than on times.
python3 - > walk.script <<'PY'
lines = []


def say(*commands):
    lines.extend(commands)


def loaded():
    # The rating prompt comes with the end of loading from the third battle on.
    say("wait-gone LoadingScreen 30", "wait 0.3", "tap-if RateUsClose", "wait 0.3")


def fight(seconds):
    for _ in range(seconds):
        say("tap-if UnitCard0", "tap-if UnitCard1", "wait 1")


def finish_battle():
    fight(150)
    say("wait-for EndBattleCollect 60", "tap EndBattleCollect", "wait 1")
    loaded()


loaded()
say("dump shots/step00.json", "tap BattleButton", "dump shots/step01.json",
    # The first clubman's food grows in about 3 game seconds.
    "wait 4", "dump shots/step02.json", "tap UnitCard0", "dump shots/step03.json",
    "wait 2", "dump shots/step04-battle.json")
fight(150)
say("wait-for EndBattleCollect 60", "dump shots/won.json", "tap EndBattleCollect", "wait 1")
loaded()
say("dump shots/step04.json", "tap TabUpgrades", "dump shots/step05.json",
    "tap UpgradeFoodButton", "dump shots/step06.json", "wait 2", "dump shots/step07.json",
    "tap TabUpgrades", "wait 0.3", "dump shots/step08.json", "tap TabSubEvolution", "wait 0.3",
    "dump shots/step09.json",
    # Too few coins to evolve: the press changes nothing, and the step waits for the quest.
    "tap EvolveButton", "restart")
loaded()
say("dump shots/step09-restarted.json", "tap BattleButton")
finish_battle()
say("dump shots/step10.json", "tap QuestPanel", "dump shots/step11.json", "wait 2",
    "dump shots/step12.json", "tap TabCards", "wait 0.3", "dump shots/step13.json",
    "tap BuyCardButton", "wait 0.3", "dump shots/step14-reveal.json",
    "wait-for CardRevealClose 30", "tap CardRevealClose", "wait 0.3", "tap TabBattle", "wait 0.3",
    "dump shots/step14.json")
# Coins for the next age at the location already won; the first of these battles is cut short.
say("tap LocationPrev", "tap BattleButton")
fight(20)
say("restart")
loaded()
say("dump shots/step14-restarted.json")
for _ in range(2):
    say("tap-if LocationPrev", "tap BattleButton")
    finish_battle()
say("tap TabUpgrades", "wait 0.3", "tap TabSubEvolution", "wait 0.3", "tap EvolveButton",
    "wait 0.3", "dump shots/evolved.json", "tap TabBattle", "wait 0.3", "tap-if LocationNext",
    "tap BattleButton")
finish_battle()
say("dump shots/step15.json", "tap TabDungeons", "wait 0.3", "dump shots/done.json")
print("\n".join(lines))
PY

run_headless "$game" --script walk.script
cp data/general.json shots/saved.json

PYTHONPATH="$here" python3 - <<'PY'
import json
from dump_checks import TAB_LOCKS, TUTORIAL_STEPS, expect, load, locked_tabs, widgets


def shown(dump, name):
    return widgets(dump)[name]["visible"]


def step(name, number, target, finger=None, locks=None):
    dump = load(name)
    expect(f"{name}: tutorial", dump["tutorial"],
           {"active": True, "step": number, "name": TUTORIAL_STEPS[number], "completed": False,
            "target": target})
    if finger is not None:
        expect(f"{name}: finger shown", shown(dump, "TutorialFinger"), finger)
    if locks is not None:
        expect(f"{name}: locked tabs", locked_tabs(dump), locks)
    return dump


start = step("step00", 0, "BattleButton", True, TAB_LOCKS)
expect("step00: quests off", start["quests"]["active"], "None")
step("step01", 1, None, False)
step("step02", 2, "UnitCard0", True)
step("step03", 3, None, False)
step("step04-battle", 4, "TabUpgrades", False)

won = step("won", 4, "TabUpgrades", False)
expect("won: hint hidden behind the end window", shown(won, "TutorialHint"), False)
expect("won: the first battle won", won["bases"]["enemy"]["dead"], True)

step("step04", 4, "TabUpgrades", True, TAB_LOCKS[1:])
step("step05", 5, "UpgradeFoodButton", True)
step("step06", 6, None, False)
step("step07", 7, "TabUpgrades", True)
step("step08", 8, "TabSubEvolution", True)
evolve = step("step09", 9, "EvolveButton", True)
expect("step09: the quest is in at once", evolve["quests"]["active"], "SpawnAnyUnit")
expect("step09: hint", widgets(evolve)["TutorialHint"]["text"],
       "Evolve once you have the coins; now finish the daily quest")

restarted = step("step09-restarted", 9, "EvolveButton", False, TAB_LOCKS[1:])
expect("step09-restarted: the quest", restarted["quests"]["active"], "SpawnAnyUnit")
expect("step09-restarted: quest panel", shown(restarted, "QuestPanel"), True)

quest = step("step10", 10, "QuestPanel", True)
expect("step10: quest at its goal", quest["quests"]["progress"], quest["quests"]["goal"])
expect("step10: still one location", quest["save"]["locationsCompleted"], 1)
paid = step("step11", 11, None, False)
expect("step11: the quest's crystals", paid["save"]["crystalsCount"],
       quest["save"]["crystalsCount"] + 60)
step("step12", 12, "TabCards", True, ["TabShopLock", "TabDungeonsLock"])
step("step13", 13, "BuyCardButton", True)
reveal = step("step14-reveal", 14, "BattleButton", False)
expect("step14-reveal: hint hidden over the reveal", shown(reveal, "TutorialHint"), False)
expect("step14-reveal: one card bought", reveal["save"]["crystalsCount"],
       paid["save"]["crystalsCount"] - 100)
step("step14", 14, "BattleButton", True)
step("step14-restarted", 14, "BattleButton", True, ["TabShopLock", "TabDungeonsLock"])

evolved = step("evolved", 14, "BattleButton", False)
expect("evolved: the next age", evolved["save"]["playerAge"], 1)

newest = step("step15", 15, "TabDungeons", True, [])
expect("step15: the new location won", newest["save"]["locationsCompleted"], 2)

done = load("done")
expect("done: tutorial", done["tutorial"],
       {"active": False, "step": 17, "name": None, "completed": True, "target": None})
expect("done: locked tabs", locked_tabs(done), [])
expect("done: finger hidden", shown(done, "TutorialFinger"), False)
expect("done: hint hidden", shown(done, "TutorialHint"), False)

saved = json.load(open("shots/saved.json"))
expect("saved steps", saved["tutorStepsCompleted"], 17)
expect("saved completed", saved["tutorCompleted"], True)
print("tutorial walk: all checks passed")
PY
