#!/usr/bin/env bash
# Evolves from the first age to the second by tapping the evolution sub-panel, in the real game,
# headless, and checks the dumps: the price paid with every coin, the food upgrade reset, the
# save, the "evolve" event and a battle that fields the second age's starting unit.
#   evolve_run.sh EPOCH_LANES SCRIPT WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 script=$2 work=$3

fresh_work "$work"
mkdir data
# A returning player with coins above the first evolution's price (9,000) and food level 3.
echo '{"coinsCount":9500,"foodLevel":3,"healthLevel":2,"tutorCompleted":true}' > data/general.json
echo '{"firstRun":1}' > data/prefs.json
run_headless "$game" --script "$script"

PYTHONPATH="$here" python3 - <<'PY'
import json
from dump_checks import expect, fail, load, widgets

before, asked, evolved = load("before"), load("asked"), load("evolved")
battle = load("battle")
w = widgets(before)
expect("before: price", w["EvolvePrice"]["text"], "9k")
expect("before: current age", w["CurrentAgeName"]["text"], "Stone")
expect("before: next age", w["NextAgeName"]["text"], "Ancient")
expect("before: timeline", w["TimelineLabel"]["text"], "Timeline 1")
expect("before: evolve button", w["EvolveButton"]["interactable"], True)
expect("before: panel", before["evolution"]["panel"], "default")

w = widgets(asked)
expect("asked: the question", w["EvolveConfirmMessage"]["text"],
       "Evolve to the Ancient Age? It takes all your 9.50k coins.")
expect("asked: still the first age", asked["evolution"]["playerAge"], 0)
expect("evolved: the welcome", widgets(evolved)["EvolveCelebrationMessage"]["text"],
       "Welcome to the Ancient Age!")

expect("evolved: evolution", evolved["evolution"],
       {"price": 31500.0, "playerAge": 1, "maxAge": False, "panel": "default", "timeline": 0})
w = widgets(evolved)
expect("evolved: current age", w["CurrentAgeName"]["text"], "Ancient")
expect("evolved: next age", w["NextAgeName"]["text"], "Medieval")
expect("evolved: coins label", w["CoinsLabel"]["text"], "0")
save = evolved["save"]
for field, wanted in (("coinsCount", 0), ("playerAge", 1), ("ageBattleNumber", 0),
                      ("foodLevel", 1), ("healthLevel", 2)):
    expect(f"evolved: save {field}", save[field], wanted)
with open("data/general.json") as f:
    expect("evolved: file playerAge", json.load(f)["playerAge"], 1)
expect("evolved: roster", [c["unit"] for c in evolved["level"]["buyCards"]],
       ["Legionary", "Archer", "Javelineer", "Centurion"])

expect("battle: cards", [c["unit"] for c in battle["level"]["cards"]], ["Legionary"])
players = [u["name"] for u in battle["units"] if u["side"] == "player"]
expect("battle: units spawned", players, ["_Legionary"])

with open("data/analytics.jsonl") as f:
    events = [json.loads(line) for line in f if '"evolve"' in line]
expect("evolve events", [e["params"] for e in events], [{"current-age": "Ancient"}])
PY
echo "evolve run: all checks passed"
