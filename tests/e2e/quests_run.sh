#!/usr/bin/env bash
# Plays a fresh save's first daily quest to its goal, collects it through the quest panel, and
# watches the shop's free-crystals ad, headless; checks the dumps and the save file.
#   quests_run.sh EPOCH_LANES SCRIPT WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 script=$2 work=$3

fresh_work "$work"
past_tutorial
run_headless "$game" --ads fill --script "$script"
cp data/general.json shots/saved.json

PYTHONPATH="$here" python3 - <<'PY'
import json
from dump_checks import expect, fail, load, widgets

start = load("start")
w = widgets(start)
expect("start: QuestPanel visible", w["QuestPanel"]["visible"], True)
expect("start: QuestDaily", w["QuestDaily"]["text"], "Daily 1/5")
expect("start: QuestTitle", w["QuestTitle"]["text"], "Spawn units 0/10")
expect("start: QuestReward", w["QuestReward"]["text"], "60")
expect("start: quest", start["quests"]["active"], "SpawnAnyUnit")
expect("start: no pause", start["quests"]["pausedUntil"], None)
crystals = start["save"]["crystalsCount"]

battle = load("battle1")
spawned = sum(1 for unit in battle["units"] if unit["side"] == "player")
if spawned < 4:
    fail(f"battle 1: only {spawned} units spawned")
expect("battle 1: progress counts the spawns", battle["quests"]["progress"], float(spawned))

ready = load("ready")
expect("ready: progress", ready["quests"]["progress"], 10.0)
expect("ready: goal", ready["quests"]["goal"], 10.0)
expect("ready: QuestTitle", widgets(ready)["QuestTitle"]["text"], "Spawn units 10/10")
expect("ready: QuestPanel interactable", widgets(ready)["QuestPanel"]["interactable"], True)

collected = load("collected")
expect("collected: crystals", collected["save"]["crystalsCount"], crystals + 60)
expect("collected: quests completed", collected["save"]["questCompleted"], 1)
expect("collected: next quest", collected["quests"]["active"], "SpawnSpecificUnit")
expect("collected: QuestDaily", widgets(collected)["QuestDaily"]["text"], "Daily 2/5")
expect("collected: rewards today", collected["quests"]["completedToday"], 1)

shop = widgets(load("shop"))
expect("shop: FreeCrystalsCount", shop["FreeCrystalsCount"]["text"], "2/2")
expect("shop: FreeCrystalsButton interactable", shop["FreeCrystalsButton"]["interactable"], True)

watched = load("watched")
expect("watched: crystals", watched["save"]["crystalsCount"], crystals + 160)
expect("watched: FreeCrystalsCount", widgets(watched)["FreeCrystalsCount"]["text"], "1/2")
expect("watched: ads watched", watched["ads"]["freeCrystalsAdsWatchCount"], 1)

with open("shots/saved.json") as f:
    saved = json.load(f)
expect("file: crystals", saved["crystalsCount"], crystals + 160)
expect("file: quest order", saved["questOrder"], 2)
expect("file: free crystals left", saved["freeCrystalsAdsCount"], 1)
if not saved["freeCrystalsWatchTime"].endswith("Z"):
    fail(f"file: the watch time {saved['freeCrystalsWatchTime']!r} is not an ISO UTC stamp")
with open("data/ads_events.jsonl") as f:
    # The file also holds the paid impressions ("ad_impression") of the same service.
    placements = [e["params"] for e in map(json.loads, f) if e["event"] == "ads_events"]
expect("ads events", placements, [{"FreeCrystals": 1}])
PY
echo "quests run: all checks passed"
