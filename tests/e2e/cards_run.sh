#!/usr/bin/env bash
# Buys ten bonus cards in the real game, headless, and checks the dumps: the reveal, the grid, the
# boosts and the next battle's player unit with the cards' health bonus.
#   cards_run.sh EPOCH_LANES SCRIPT WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 script=$2 work=$3

fresh_work "$work"
past_tutorial '"crystalsCount": 1000'
run_headless "$game" --script "$script"

PYTHONPATH="$here" python3 - "$here/../../assets/config/core.json" <<'PY'
import json, sys
from dump_checks import expect, fail, load, widgets

core = json.load(open(sys.argv[1]))
catalogue = {card["Name"]: card for card in core["BonusCards"]}

before = load("before")
w = widgets(before)
expect("before: single price", w["BuyCardPrice"]["text"], "100")
expect("before: bunch price", w["BuyTenCardsPrice"]["text"], "950")
expect("before: cards level", w["CardsLevelLabel"]["text"], "1")
expect("before: progress", w["CardsLevelProgress"]["text"], "0/10")
expect("before: owned", before["cards"]["owned"], [])
expect("before: bonuses", before["cards"]["bonuses"],
       [{"type": "UnitHealth", "value": 0.0}, {"type": "UnitDamage", "value": 0.0}])

# 0.35 s into the reveal some tiles are out and the window cannot be closed yet.
w = widgets(load("revealing"))
shown = [n for n in w if n.startswith("CardRevealTile") and n[len("CardRevealTile"):].isdigit()]
if not 0 < len(shown) < 10:
    fail(f"revealing: {len(shown)} tiles out after 0.35 s, expected some but not all ten")
expect("revealing: close interactable", w["CardRevealClose"]["interactable"], False)

revealed = load("revealed")
w = widgets(revealed)
for i in range(10):
    expect(f"revealed: tile {i} visible", w.get(f"CardRevealTile{i}", {}).get("visible"), True)
expect("revealed: close interactable", w["CardRevealClose"]["interactable"], True)
expect("revealed: crystals", revealed["save"]["crystalsCount"], 50)
cards = revealed["cards"]
draws = sum(1 + card["collected"] for card in cards["owned"])
expect("revealed: draws counted", draws, 10)
expect("revealed: cards level", (cards["level"], cards["count"]), (1, 0))
if any(not card["new"] for card in cards["owned"]):
    fail("revealed: a card drawn for the first time is not marked new")
grid_before_close = [n for n in w if n.startswith("CardTile") and n[len("CardTile"):].isdigit()]
expect("revealed: grid before the window closes", grid_before_close, [])

grid = load("grid")
w = widgets(grid)
owned = grid["cards"]["owned"]
tiles = sorted(n for n in w if n.startswith("CardTile") and n[len("CardTile"):].isdigit())
expect("grid: one tile per owned card", len(tiles), len(owned))
for tile in tiles:
    expect(f"grid: {tile} visible", w[tile]["visible"], True)
health = sum(catalogue[c["name"]]["BonusValue"] for c in owned
             if catalogue[c["name"]]["BonusType"] == "UnitHealth")
damage = sum(catalogue[c["name"]]["BonusValue"] for c in owned
             if catalogue[c["name"]]["BonusType"] == "UnitDamage")
bonuses = {b["type"]: b["value"] for b in grid["cards"]["bonuses"]}
if abs(bonuses["UnitHealth"] - health) > 1e-3 or abs(bonuses["UnitDamage"] - damage) > 1e-3:
    fail(f"grid: bonuses {bonuses}, expected health {health} and damage {damage}")
if health <= 0:
    fail("grid: ten cards of the first level brought no health bonus; the check below needs one")

details = load("details")
w = widgets(details)
name = w["CardInfoName"]["text"]
if name not in {c["name"] for c in owned}:
    fail(f"details: {name!r} is not an owned card")
card = catalogue[name]
kind = "health" if card["BonusType"] == "UnitHealth" else "damage"
expect("details: bonus line", w["CardInfoBonus"]["text"],
       f"\nAll units {kind} +{card['BonusValue']:.0f}%")
expect("details: new mark cleared",
       {c["name"]: c["new"] for c in details["cards"]["owned"]}[name], False)

w = widgets(load("boosts"))
expect("boosts: text", w["TotalBoostsText"]["text"],
       f"\nAll units health +{health:.0f}%\nAll units damage +{damage:.0f}%")

battle = load("battle")
players = [u for u in battle["units"] if u["side"] == "player"]
expect("battle: player units", len(players), 1)
clubman = core["AgeDatas"][0]["unitDatas"][0]["UnitStats"]["MaxHealth"]
wanted = (clubman + 0.1) * (1 + health / 100)
if abs(players[0]["maxHealth"] - wanted) > 1e-3 * wanted:
    fail(f"battle: player unit maxHealth {players[0]['maxHealth']}, expected {wanted}")
print("cards run: all checks passed")
PY
