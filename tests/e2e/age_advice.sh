#!/usr/bin/env bash
# The advice for a player stuck at a location whose enemies are from a later age than their army:
# on the battle tab, and in the defeat window after losing there; none at the earlier location.
#   age_advice.sh EPOCH_LANES SCRIPT WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 script=$2 work=$3

fresh_work "$work"
past_tutorial '"locationsCompleted": 1, "lvl": 1, "coinsCount": 400'
run_headless "$game" --script "$script"

PYTHONPATH="$here" python3 - <<'PY'
from dump_checks import expect, load, widgets

ahead = widgets(load("ahead"))
expect("ahead: advice shown", ahead["AgeAdvice"]["visible"], True)
expect("ahead: advice", ahead["AgeAdvice"]["text"],
       "These enemies are from a later age than your army: earn coins at an earlier location, "
       "upgrade and evolve first.")
expect("ahead: the way framed", load("ahead")["ageAdviceWay"]["framing"], "LocationPrev")
lost = load("lost")
expect("lost: the player's base fell", lost["bases"]["player"]["dead"], True)
expect("lost: advice", widgets(lost)["DefeatAdvice"]["text"],
       "Their army was from a later age: earn coins at an earlier location and evolve.")
earlier = widgets(load("earlier"))
expect("earlier: no advice", earlier.get("AgeAdvice", {}).get("visible", False), False)
expect("earlier: nothing framed", load("earlier")["ageAdviceWay"]["framing"], None)
print("age advice: all checks passed")
PY
