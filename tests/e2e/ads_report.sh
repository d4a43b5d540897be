#!/usr/bin/env bash
# A fourth battle won by tapping and its coins doubled through a rewarded ad (--ads fill): the
# view reaches all three analytics files and the analytics report counts it for "DoubleCoins".
#   ads_report.sh EPOCH_LANES ANALYTICS_REPORT WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 report=$2 work=$3

fresh_work "$work"
# A first launch makes the save; with three battles behind, the end window offers the double
# reward from the fourth on.
echo "wait 3" > first.script
run_headless "$game" --script first.script
sed -i 's/"battleNumber":[0-9-]*/"battleNumber":3/' data/general.json

{
  echo "wait 3"
  # The rating prompt may greet a player with battles behind.
  echo "tap-if RateUsClose"
  echo "wait 0.5"
  echo "tap BattleButton"
  for _ in $(seq 40); do
    echo "wait 3.3"
    echo "tap-if UnitCard0"
  done
  echo "dump shots/end.json"
  echo "tap EndBattleDouble"
  echo "wait 8"
  echo "dump shots/reloaded.json"
} > double.script
run_headless "$game" --ads fill --script double.script
"$report" data > report.txt

python3 - <<'PY'
import json, sys
def fail(message):
    sys.exit(f"ads report: {message}")
def events(name):
    return [json.loads(line) for line in open(f"data/{name}")]
def named(records, name):
    return [r["params"] for r in records if r["event"] == name]

end = json.load(open("shots/end.json"))
double = {w["name"]: w for w in end["widgets"]}.get("EndBattleDouble", {})
if not double.get("interactable"):
    fail(f"the double reward was not offered: {double}")

analytics = events("analytics.jsonl")
watched = named(analytics, "video_ads_watch")
if watched != [{"ad_type": "rewarded", "placement": "DoubleCoins", "connection": 1,
                "result": "watched"}]:
    fail(f"video_ads_watch: {watched}")
for name in ("session_start", "video_ads_available", "video_ads_started", "on_ad_loaded"):
    if not named(analytics, name):
        fail(f"no {name} in analytics.jsonl")

ads = events("ads_events.jsonl")
if named(ads, "ads_events") != [{"DoubleCoins": 1}]:
    fail(f"ads_events: {named(ads, 'ads_events')}")
impressions = named(ads, "ad_impression")
revenue = named(analytics, "ad_revenue")
if len(revenue) != 1:
    fail(f"ad_revenue in analytics.jsonl: {revenue}")
paid = revenue[0]["amount"] > 0
if len(impressions) != (1 if paid else 0):
    fail(f"ad_impression for revenue {revenue[0]['amount']}: {impressions}")
if paid and list(impressions[0]) != ["ad_platform", "ad_source", "ad_unit_name", "ad_format",
                                     "value", "currency"]:
    fail(f"ad_impression parameters: {impressions[0]}")

attribution = events("attribution.jsonl")
if [r["event"] for r in attribution if r["event"] == "af_install"] != ["af_install"]:
    fail(f"attribution: {attribution}")
credited = named(attribution, "af_ad_revenue")
if [c["placement"] for c in credited] != ["DoubleCoins"]:
    fail(f"af_ad_revenue: {credited}")

report = open("report.txt").read().splitlines()
row = [line.split() for line in report if line.split()[:1] == ["DoubleCoins"]]
# placement, requested, loaded, shown, rewarded, failed; then the revenue row.
if not row or row[0][1:6] != ["1", "1", "1", "1", "0"]:
    fail(f"funnel row for DoubleCoins: {row}\n" + "\n".join(report))
# Two launches: the one that made the save and the one that watched the ad.
if "Sessions: 2" not in report:
    fail("sessions:\n" + "\n".join(report))
PY
echo "ads report: all checks passed"
