#!/usr/bin/env bash
# A first battle played to the end by a script: the first unit card tapped whenever its food
# may be there, the end window's coins collected, the scene reloaded with the coins in the save;
# then a second run buys a food upgrade with them.
#   battle_collect.sh EPOCH_LANES SCRIPT WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 script=$2 work=$3

fresh_work "$work"

# Food grows 2.5 a game second at 1.5 times speed, so the first unit's 12 food are there every
# 3.2 s. Once the battle is over the card is gone and tap-if passes it by. Two minutes of taps
# leave the battle ample time to end; the end window's collect button must be there after them.
{
  echo "wait 3"
  echo "tap BattleButton"
  for _ in $(seq 40); do
    echo "wait 3.3"
    echo "tap-if UnitCard0"
  done
  echo "dump shots/end.json"
  echo "screenshot shots/end.png"
  echo "tap EndBattleCollect"
  echo "wait 5"
  echo "dump shots/reloaded.json"
} > win.script
run_headless "$game" --script win.script
cp data/general.json shots/after_win.json
run_headless "$game" --script "$script"

python3 - <<'PY'
import json, sys
def load(name):
    return json.load(open(name))
def widgets(dump):
    return {w["name"]: w for w in dump["widgets"]}
def expect(what, got, want):
    if got != want:
        sys.exit(f"{what}: got {got!r}, want {want!r}")

end, reloaded = load("shots/end.json"), load("shots/reloaded.json")
w = widgets(end)
expect("end window shown", w.get("EndBattleCollect", {}).get("interactable"), True)
expect("end window title", w.get("EndBattleTitle", {}).get("text"), "Coins Collected")
expect("won location 0", end["level"]["locationsCompleted"], 1)
expect("coins before the collect", end["save"]["coinsCount"], 0)
saved = load("shots/after_win.json")
# A fresh save holds no coins: all of them are the battle's purse.
purse = saved["coinsCount"]
if purse < 150:
    sys.exit(f"the win paid {purse} coins, less than the first food upgrade (150)")
short = str(purse) if purse < 1000 else f"{purse // 1000}k" if purse % 1000 == 0 else f"{purse / 1000:.2f}k"
expect("end window reward", w["EndBattleReward"]["text"], short)

expect("locations completed in general.json", saved["locationsCompleted"], 1)
expect("reloaded: back in the menu", reloaded["level"]["battleStarted"], False)
expect("reloaded: coins", reloaded["save"]["coinsCount"], purse)
expect("reloaded: end window gone", widgets(reloaded).get("EndBattleCollect", {}).get("visible"), False)
expect("reloaded: the next location is chosen", reloaded["level"]["location"], 1)

bought = load("shots/bought.json")
expect("food level after the upgrade", bought["upgrades"]["foodLevel"], 2)
expect("coins after the upgrade (dump)", bought["save"]["coinsCount"], purse - 150)
expect("coins after the upgrade (general.json)", load("data/general.json")["coinsCount"], purse - 150)
expect("food level in general.json", load("data/general.json")["foodLevel"], 2)
PY
echo "battle collect: all checks passed"
