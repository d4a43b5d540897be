#!/usr/bin/env bash
# Fresh data folder, headless start past the loading screen, dump, restart, dump again: the two
# dumps must hold the same save record and preferences, in the scene "Game", with a save file.
#   spine_restart.sh GAME SCRIPT WORK
set -eu
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 script=$2 work=$3
fresh_work "$work"
run_headless "$game" --script "$script"
python3 - <<'PY'
import json, sys
first = json.load(open("first.json"))
second = json.load(open("second.json"))
def fail(why):
    print(why, file=sys.stderr)
    sys.exit(1)
for dump in (first, second):
    if dump.get("scene") != "Game":
        fail(f"scene is {dump.get('scene')!r}, not 'Game'")
    if "save" not in dump or "prefs" not in dump:
        fail("dump lacks save or prefs")
# Every write stamps the game clock's time, which runs on across the restart.
def progress(save):
    return {name: value for name, value in save.items() if name != "gameClockTime"}
if progress(first["save"]) != progress(second["save"]):
    fail(f"save record changed across restart:\n{first['save']}\n{second['save']}")
if not second["save"]["gameClockTime"] >= first["save"]["gameClockTime"]:
    fail("the game clock ran backwards across the restart")
if first["prefs"] != second["prefs"]:
    fail("preferences changed across restart")
save = first["save"]
if save["crystalsCount"] != 300 or save["mainSound"] is not True or save["musicSound"] is not True:
    fail(f"not a fresh record: {save}")
if first["prefs"].get("firstRun") != 1:
    fail("firstRun preference missing")
names = {w["name"]: w for w in first["widgets"]}
if "SettingsButton" not in names or not names["SettingsButton"]["interactable"]:
    fail("settings button missing or not pressable")
loading = names.get("LoadingProgress")
if loading is not None and loading["visible"]:
    fail("loading screen still visible")
disk = json.load(open("data/general.json"))
if progress(disk) != progress(save):
    fail("general.json differs from the record in memory")
PY
