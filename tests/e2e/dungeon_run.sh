#!/usr/bin/env bash
# Dungeons in the real game, headless. A fresh save enters the first dungeon with a key, wins it
# by spawning units, collects the crystals and comes back to the dungeons tab with one key left
# and 1-2 open. Then, with no key, the ad entry: through a watched ad (--ads fill), and refused
# politely while no ad is there (--ads none).
#   dungeon_run.sh EPOCH_LANES WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 work=$2

fresh_work "$work"
past_tutorial

# The first difficulty's three walkers fall within about 20 game seconds; the unit card is tapped
# whenever its food may be there and the end window's collect as soon as it shows. Once the
# scene has reloaded both taps pass by.
{
  echo "wait 3"
  echo "tap TabDungeons"
  echo "wait 0.5"
  echo "dump shots/tab.json"
  echo "tap DungeonCard0"
  echo "wait 0.5"
  echo "dump shots/window.json"
  echo "tap DungeonEnterButton"
  echo "wait 0.5"
  echo "dump shots/battle.json"
  for _ in $(seq 10); do
    echo "wait 3.3"
    echo "tap-if UnitCard0"
    echo "tap-if DungeonEndCollect"
  done
  echo "wait 4"
  echo "dump shots/home.json"
  echo "tap DungeonCard0"
  echo "wait 0.5"
  echo "tap DungeonNext"
  echo "wait 0.2"
  echo "dump shots/next.json"
} > win.script
run_headless "$game" --script win.script
cp -r data after_win

# No key left, the refill hours away.
no_key() {
  rm -rf data
  cp -r after_win data
  sed -i 's/"keysCount":[0-9-]*/"keysCount":0/' data/general.json
}
cat > ad.script <<'S'
wait 3
tap TabDungeons
wait 0.5
tap DungeonCard0
wait 0.5
dump shots/ad_window.json
tap DungeonEnterAdButton
wait 0.5
dump shots/ad_playing.json
wait 7
dump shots/ad_battle.json
S
no_key
run_headless "$game" --ads fill --script ad.script

cat > no_ad.script <<'S'
wait 3
tap TabDungeons
wait 0.5
tap DungeonCard0
wait 2
dump shots/no_ad_window.json
tap-if DungeonEnterAdButton
wait 1
dump shots/no_ad_after.json
S
no_key
run_headless "$game" --ads none --script no_ad.script

PYTHONPATH="$here" python3 - <<'PY'
import json
from dump_checks import expect, fail, load, widgets

tab, window, battle = load("tab"), load("window"), load("battle")
expect("fresh save: keys", tab["dungeons"]["keys"], 2)
expect("fresh save: saved keys", tab["save"]["keysCount"], 2)
expect("fresh save: refill stamp", tab["dungeons"]["refillTime"], "2026-12-23T10:00:00Z")
cards = tab["dungeons"]["cards"]
expect("card types", [c["type"] for c in cards], ["Zombie", "Zombie", "Zombie", "Boss", "Myths"])
expect("cards open on timeline 1", [c["locked"] for c in cards], [False, True, True, True, True])
w = widgets(tab)
expect("card 0 keys", w["DungeonCard0Keys"]["text"], "2/2")
expect("card 1 says what opens it", w["DungeonCard1Timeline"]["text"], "Win timeline 1 to open")
expect("card 3, which nothing opens", w["DungeonCard3Timeline"]["text"], "Coming soon")
expect("card 3 lock shown", w["DungeonCard3Lock"]["visible"], True)

w = widgets(window)
expect("window title", w["DungeonEnterTitle"]["text"], "Zombie Crypt")
expect("window difficulty", w["DungeonDifficulty"]["text"], "1-1")
expect("window reward", w["DungeonReward"]["text"], "50")
expect("window keys", w["DungeonKeys"]["text"], "2/2")
expect("fresh dungeon: next arrow", w["DungeonNext"]["interactable"], False)
expect("enter with a key", w["DungeonEnterButton"]["interactable"], True)
expect("no ad offered with keys", w["DungeonEnterAdButton"]["visible"], False)

expect("battle mode", battle["level"]["mode"], "Zombie")
expect("battle wave set", battle["zombieAI"]["waveDataIndex"], 0)
# Half a second of growth, no starting food (a default battle would start with 9).
if battle["level"]["food"] > 2:
    fail(f"battle: {battle['level']['food']} food half a second in")

home, nxt = load("home"), load("next")
crystals = tab["save"]["crystalsCount"]
expect("home: mode", home["level"]["mode"], "Default")
expect("home: no zombie spawner", "zombieAI" in home, False)
expect("home: keys", home["dungeons"]["keys"], 1)
expect("home: saved keys", home["save"]["keysCount"], 1)
expect("home: crystals paid once", home["save"]["crystalsCount"], crystals + 50)
expect("home: best of the crypt", home["dungeons"]["cards"][0]["best"], 0)
expect("home: preference", home["prefs"].get("Zombie Crypt"), 0)
expect("home: dungeons completed", home["level"]["dungeonsCompletedCounter"], 1)
w = widgets(home)
expect("home: on the dungeons tab", w["DungeonCard0"]["visible"], True)
expect("home: card keys", w["DungeonCard0Keys"]["text"], "1/2")
expect("home: end window gone", w["DungeonEndCollect"]["visible"], False)
w = widgets(nxt)
expect("1-2 open", w["DungeonDifficulty"]["text"], "1-2")
expect("1-2 reward", w["DungeonReward"]["text"], "52")
expect("1-3 not yet", w["DungeonNext"]["interactable"], False)
saved = json.load(open("after_win/general.json"))
expect("general.json keys", saved["keysCount"], 1)
expect("general.json crystals", saved["crystalsCount"], crystals + 50)
events = [json.loads(line)["event"] for line in open("after_win/analytics.jsonl")]
for name in ("dungeon-end", "win-dungeon-battle", "dungeon-complete"):
    if events.count(name) != 1:
        fail(f"analytics: {name} sent {events.count(name)} times")

w = widgets(load("ad_window"))
expect("no key: enter", w["DungeonEnterButton"]["interactable"], False)
expect("no key: ad entry", w["DungeonEnterAdButton"]["interactable"], True)
expect("no key: keys", w["DungeonKeys"]["text"], "0/2")
playing = load("ad_playing")
expect("ad playing: still in the menu", playing["level"]["mode"], "Default")
expect("ad playing: countdown", widgets(playing).get("AdCountdown", {}).get("visible"), True)
ad = load("ad_battle")
expect("after the ad: mode", ad["level"]["mode"], "Zombie")
expect("after the ad: spawner", ad["zombieAI"]["waveDataIndex"], 0)
expect("after the ad: keys", ad["dungeons"]["keys"], 0)

w = widgets(load("no_ad_window"))
expect("no ad: entry shown", w["DungeonEnterAdButton"]["visible"], True)
expect("no ad: entry refused", w["DungeonEnterAdButton"]["interactable"], False)
expect("no ad: the reason", w["DungeonNoAd"]["text"], "No video available right now")
after = load("no_ad_after")
expect("no ad: still in the menu", after["level"]["mode"], "Default")
expect("no ad: window still open", widgets(after)["DungeonEnterWindow"]["visible"], True)
PY
echo "dungeon run: all checks passed"
