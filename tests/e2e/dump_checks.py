"""Checks over the game's state dumps, shared by the end-to-end scripts."""
import json
import sys


def load(name):
    """The dump a script wrote as shots/NAME.json."""
    with open(f"shots/{name}.json") as f:
        return json.load(f)


def widgets(dump):
    """The dump's named widgets by name."""
    return {w["name"]: w for w in dump["widgets"]}


def fail(why):
    print(why, file=sys.stderr)
    sys.exit(1)


def expect(what, got, wanted):
    if got != wanted:
        fail(f"{what} is {got!r}, expected {wanted!r}")


# The overlays the tutorial keeps on the menu's tabs, in the bar's order.
# The tutorial's steps by position, as the dump's "tutorial" member names them.
TUTORIAL_STEPS = [
    "PointAtBattleButton", "WaitForFirstFood", "PointAtFirstUnitCard", "FinishFirstSpawn",
    "PointAtUpgradesTab", "PointAtFoodUpgrade", "FinishFoodUpgrade", "PointAtEvolutionTab",
    "ExplainEvolution", "FinishDailyQuest", "PointAtQuestReward", "FinishQuests",
    "PointAtCardsTab", "PointAtBuyCard", "PointAtNextLocation", "PointAtDungeonsTab",
    "FinishTutorial"]

TAB_LOCKS = ["TabUpgradesLock", "TabCardsLock", "TabShopLock", "TabDungeonsLock"]


def locked_tabs(dump):
    """The tab locks the dump shows."""
    w = widgets(dump)
    return [name for name in TAB_LOCKS if w[name]["visible"]]
