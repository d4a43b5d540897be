#!/usr/bin/env bash
# The demo bot's crystals, cards and keys, headless: a returning player with a finished daily
# quest, an owned card with five duplicates, the crystals for one card and both keys collects the
# quest, upgrades the card twice in its details, buys a card, closes its reveal, enters the first
# dungeon, wins it, collects the crystals and quits at the menu after that one battle.
#   demo_dungeon.sh EPOCH_LANES WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 work=$2

fresh_work "$work"
# Every catalogue card needs its record; the second is owned with five duplicates.
cards=$(python3 - "$here/../../assets/config/core.json" <<'PY'
import json, sys
names = [card["Name"] for card in json.load(open(sys.argv[1]))["BonusCards"]]
records = [{"Name": name, "Bought": i == 1, "New": False, "Level": 0,
            "CardsCollected": 5 if i == 1 else 0} for i, name in enumerate(names)]
print(json.dumps(records))
PY
)
# A "Spawn units" quest at its goal of 10, paying 60 crystals.
past_tutorial '"crystalsCount": 100, "activeQuest": 1, "questOrder": 1, "activeQuestProgress": 10,
  "BonusCardInGamesDatas": '"$cards"
run_headless "$game" --demo-log battles.jsonl --battles 1 > game.log 2>&1 ||
  { cat game.log >&2; exit 1; }

PYTHONPATH="$here" python3 - <<'PY'
import json
from dump_checks import expect, fail

lines = [json.loads(line) for line in open("battles.jsonl")]
expect("battles logged", len(lines), 1)
battle = lines[0]
expect("mode", battle["mode"], "dungeon")
expect("dungeon", battle["dungeon"], "Zombie Crypt")
expect("difficulty", battle["difficulty"], 0)
expect("won", battle["win"], True)
expect("crystals", battle["crystals"], 50)
expect("quests collected", battle["questsCollected"], 1)
expect("card upgrades", battle["cardUpgrades"], 2)
expect("no location for a dungeon", "location" in battle, False)

save = json.load(open("data/general.json"))
owned = [card for card in save["BonusCardInGamesDatas"] if card["Bought"]]
expect("cards owned", len(owned), 2)
upgraded = save["BonusCardInGamesDatas"][1]
expect("upgraded card's level", upgraded["Level"], 2)
expect("upgraded card's duplicates", upgraded["CardsCollected"], 0)
expect("crystals: the quest's added, the card paid, the dungeon's added",
       save["crystalsCount"], 100 + 60 - 100 + 50)
expect("quests completed", save["questCompleted"], 1)
expect("keys", save["keysCount"], 1)
expect("campaign battles", save["battleNumber"], 0)
events = [json.loads(line)["event"] for line in open("data/analytics.jsonl")]
# Sent as the reveal window closes.
expect("buy-card events", events.count("buy-card"), 1)
expect("upgrade-card events", events.count("upgrade-card"), 2)
expect("quest-complete events", events.count("quest-complete"), 1)
expect("dungeon-complete events", events.count("dungeon-complete"), 1)
log = open("game.log").read()
for line in ("Demo: collected a quest's 60 crystals", 'Demo: upgraded card "Thick Hide" to level 2',
             'Demo: upgraded card "Thick Hide" to level 3', "Demo: bought 1 card", 'Demo: battle 1 started in dungeon "Zombie Crypt" at 1-1',
             "Demo: battle 1 collected", "Demo: 1 battles played"):
    if line not in log:
        fail(f"game.log lacks '{line}'")
PY
echo "demo dungeon: all checks passed"
