#!/usr/bin/env bash
# Starts the real game, headless, on a save with base-health level 10 and checks the player's
# base on the battle tab right after the load and in the battle that follows.
#   base_health.sh EPOCH_LANES SCRIPT WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 script=$2 work=$3

fresh_work "$work"
# A returning player who has bought nine health levels.
past_tutorial '"healthLevel": 10'
run_headless "$game" --script "$script"

PYTHONPATH="$here" python3 - <<'PY'
from dump_checks import expect, fail, load, widgets

# 500 × 1.15^9.
for name in ("loaded", "battle"):
    dump = load(name)
    player = dump["bases"]["player"]
    for key in ("health", "maxHealth"):
        if abs(player[key] - 1758.94) > 0.01:
            fail(f"{name}: the player's base {key} is {player[key]}, expected 1758.94")
    expect(f"{name}: the bar's text", widgets(dump)["PlayerHomeHealthText"].get("text"), "1.76k")
expect("battle: started", load("battle")["level"]["battleStarted"], True)
PY
echo "base health: all checks passed"
