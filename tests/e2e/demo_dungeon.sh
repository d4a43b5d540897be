#!/usr/bin/env bash
# The demo bot's crystals and keys, headless: a returning player with the crystals for one card
# and both keys buys the card, closes its reveal, enters the first dungeon, wins it, collects the
# crystals and quits at the menu after that one battle.
#   demo_dungeon.sh EPOCH_LANES WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 work=$2

fresh_work "$work"
past_tutorial '"crystalsCount": 100'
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
expect("no location for a dungeon", "location" in battle, False)

save = json.load(open("data/general.json"))
owned = [card for card in save["BonusCardInGamesDatas"] if card["Bought"]]
expect("cards owned", len(owned), 1)
expect("crystals: the card paid, the dungeon's added", save["crystalsCount"], 50)
expect("keys", save["keysCount"], 1)
expect("campaign battles", save["battleNumber"], 0)
events = [json.loads(line)["event"] for line in open("data/analytics.jsonl")]
# Sent as the reveal window closes.
expect("buy-card events", events.count("buy-card"), 1)
expect("dungeon-complete events", events.count("dungeon-complete"), 1)
log = open("game.log").read()
for line in ("Demo: bought 1 card", 'Demo: battle 1 started in dungeon "Zombie Crypt" at 1-1',
             "Demo: battle 1 collected", "Demo: 1 battles played"):
    if line not in log:
        fail(f"game.log lacks '{line}'")
PY
echo "demo dungeon: all checks passed"
