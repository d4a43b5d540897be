#!/usr/bin/env bash
# Buys food upgrades by tap and by hold in the real game, headless, and checks the dumps.
#   upgrades_run.sh EPOCH_LANES SCRIPT WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 script=$2 work=$3

fresh_work "$work"
past_tutorial '"coinsCount": 1000'
run_headless "$game" --script "$script"

python3 - shots/bought.json shots/restarted.json <<'PY'
import json, sys

def load(path):
    with open(path) as f:
        dump = json.load(f)
    widgets = {w["name"]: w for w in dump["widgets"]}
    return dump, widgets

def expect(what, got, want):
    if got != want:
        sys.exit(f"{what}: got {got!r}, want {want!r}")

# Prices from scene.json, 150 × 1.3^(level − 1) truncated: 150, then 194 (the float 1.3 lies a
# hair below 1.3), then 253; food 2.5/s plus 0.25/s a level.
for path in sys.argv[1:]:
    dump, widgets = load(path)
    expect(f"{path} food level", dump["upgrades"]["foodLevel"], 3)
    expect(f"{path} health level", dump["upgrades"]["healthLevel"], 1)
    expect(f"{path} coins", dump["save"]["coinsCount"], 1000 - 150 - 194)
    expect(f"{path} value label", widgets["UpgradeFoodValue"]["text"], "3/s")
    expect(f"{path} price label", widgets["UpgradeFoodPrice"]["text"], "253")
    expect(f"{path} button visible", widgets["UpgradeFoodButton"]["visible"], True)
print("upgrades run: all checks passed")
PY
