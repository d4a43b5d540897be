#!/usr/bin/env bash
# The last location won in the real game, headless: the evolution sub-panel shows the complete
# panel, the travel button starts timeline 2 on the first age and the first location, and the
# prices carry the timeline's factor.
#   travel_run.sh EPOCH_LANES WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 work=$2

fresh_work "$work"
mkdir data
# A returning player at the last age with the last location open, the whole roster bought and
# upgrades strong enough to win there within half a minute of game time.
echo '{"coinsCount":500,"crystalsCount":40,"playerAge":4,"locationsCompleted":4,"foodLevel":40,
"healthLevel":30,"battleNumber":20,"winsCounter":19,"tutorCompleted":true,"rated":true}' \
  > data/general.json
echo '{"firstRun":1,"Blade Droid4":"bought","Railgunner4":"bought","Mech4":"bought"}' \
  > data/prefs.json

# The two strongest cards tapped every game second or so; once the battle is over they are gone
# and tap-if passes them by, and the end window's collect button takes the next tap.
{
  echo "wait 4"
  echo "tap BattleButton"
  for _ in $(seq 60); do
    echo "wait 1"
    echo "tap-if UnitCard3"
    echo "tap-if UnitCard2"
    echo "tap-if EndBattleCollect"
  done
  echo "wait 4"
  echo "tap TabUpgrades"
  echo "wait 0.3"
  echo "tap TabSubEvolution"
  echo "wait 0.3"
  echo "dump shots/complete.json"
  echo "tap TravelButton"
  echo "wait 5"
  echo "dump shots/travelled.json"
  echo "tap TabUpgrades"
  echo "wait 0.3"
  echo "tap TabSubEvolution"
  echo "wait 0.3"
  echo "dump shots/evolution.json"
} > travel.script
run_headless "$game" --script travel.script

PYTHONPATH="$here" python3 - <<'PY'
import json
from dump_checks import expect, load, widgets

complete, travelled, evolution = load("complete"), load("travelled"), load("evolution")
expect("complete: locations", complete["level"]["locationsCompleted"], 5)
expect("complete: panel", complete["evolution"]["panel"], "complete")
w = widgets(complete)
expect("complete: panel visible", w["CompleteTimelinePanel"]["visible"], True)
expect("complete: max-age panel visible", w["MaxAgePanel"]["visible"], False)
expect("complete: travel label", w["TravelButtonLabel"]["text"], "Travel to Timeline 1")
expect("complete: travel button", w["TravelButton"]["interactable"], True)

level = travelled["level"]
for field, wanted in (("timeline", 1), ("playerAge", 0), ("location", 0),
                      ("locationsCompleted", 0), ("battleCounter", 21), ("winsCounter", 20)):
    expect(f"travelled: {field}", level[field], wanted)
expect("travelled: roster", [(c["unit"], c["bought"], c["price"]) for c in level["buyCards"]],
       [("Clubman", True, 0), ("Slinger", False, 1500), ("Spearman", False, 4000),
        ("Brute", False, 10000)])
save = travelled["save"]
for field, wanted in (("timeline", 1), ("coinsCount", 0), ("crystalsCount", 40),
                      ("foodLevel", 1), ("healthLevel", 1)):
    expect(f"travelled: save {field}", save[field], wanted)
expect("travelled: food upgrade price", travelled["upgrades"]["foodPrice"], 300)
expect("travelled: bought keys left",
       [k for k in ("Blade Droid4", "Railgunner4", "Mech4") if k in travelled["prefs"]], [])

# The first evolution's 9,000 coins times the second timeline's growth of the price (1.42).
expect("evolution: state", evolution["evolution"],
       {"price": 12780.0, "playerAge": 0, "maxAge": False, "panel": "default", "timeline": 1})
w = widgets(evolution)
expect("evolution: timeline label", w["TimelineLabel"]["text"], "Timeline 2")
expect("evolution: current age", w["CurrentAgeName"]["text"], "Stone")

with open("data/analytics.jsonl") as f:
    events = [json.loads(line) for line in f if '"timeline-completed"' in line]
expect("timeline events", [e["params"] for e in events], [{"current-timeline": 1}])
PY
echo "travel run: all checks passed"
