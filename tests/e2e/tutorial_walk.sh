#!/usr/bin/env bash
# Plays a fresh save through the whole tutorial headless, pressing nothing but what the tutorial's
# finger is on (the dump's "pointing") and, in battle, the unit cards; a dump every game second
# shows the finger or the hint while the tutorial runs, and the walk ends the tutorial. Then, for
# every step, the same walk quits and starts again at that step and goes on for a minute: the
# tutorial resumes there or later, with the guide in view at every dump.
#   tutorial_walk.sh EPOCH_LANES WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
game=$1 work=$2

# The script has no loops: this writes one step of the walk a line. A step is a quarter of a
# game second for the first four seconds (the first battle's opening steps are short), then a
# second. STEPS is the walk's length, RESTART_AT the step of the restart (none when negative),
# after which the walk goes on for AFTER steps.
write_walk() {
  python3 - "$@" <<'PY'
import sys

steps, restart_at, after = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
lines = []
end = steps if restart_at < 0 else restart_at + after
for step in range(end):
    if step == restart_at:
        lines += ["restart"]
    lines += ["tap-if @/tutorial/pointing", "tap-if UnitCard0", "tap-if UnitCard1",
              f"wait {0.25 if step < 16 else 1}", f"dump shots/s{step:04d}.json"]
print("\n".join(lines))
PY
}

# Every dump of the run in shots/: the guide is on screen whenever a step runs; writes, for each
# tutorial step, the walk step right after its first dump (a restart there finds the tutorial at
# that step) as "TUTORIAL_STEP WALK_STEP" lines into steps.txt.
check_walk() {
  PYTHONPATH="$here" python3 - "$1" <<'PY'
import glob, json, sys
from dump_checks import expect, fail, load, widgets

label = sys.argv[1]
first = {}
for path in sorted(glob.glob("shots/s*.json")):
    name = path[len("shots/"):-len(".json")]
    dump = load(name)
    tutorial = dump["tutorial"]
    if not tutorial["active"]:
        continue
    first.setdefault(tutorial["step"], int(name[1:]))
    w = widgets(dump)
    finger, hint = w["TutorialFinger"]["visible"], w["TutorialHint"]["visible"]
    if not (finger or hint):
        fail(f"{label} {name}: step {tutorial['name']} shows neither finger nor hint")
    pointing = tutorial["pointing"]
    if finger and (pointing is None or not w[pointing]["visible"]):
        fail(f"{label} {name}: the finger is on {pointing}, which is not in view")
with open("steps.txt", "w") as out:
    for step, second in sorted(first.items()):
        out.write(f"{step} {second + 1}\n")
PY
}

check_done() {
  PYTHONPATH="$here" python3 - "$1" <<'PY'
import json, sys
from dump_checks import expect, locked_tabs

label = sys.argv[1]
saved = json.load(open("data/general.json"))
expect(f"{label}: tutorial completed", saved["tutorCompleted"], True)
expect(f"{label}: steps saved", saved["tutorStepsCompleted"], 17)
expect(f"{label}: evolved on the way", saved["playerAge"], 1)
expect(f"{label}: the second location won", saved["locationsCompleted"] >= 2, True)
PY
}

# The walk, long enough for the whole tutorial (it takes about four minutes of game time).
walk_steps=400
fresh_work "$work/straight"
write_walk $walk_steps -1 0 > walk.script
run_headless "$game" --script walk.script
check_walk straight
check_done straight
cp steps.txt "$work/steps.txt"

# A restart at each tutorial step's first walk step; the walk then goes on for a minute, long
# enough to leave the step (or, in a battle, to be in the next one).
while read -r step at; do
  fresh_work "$work/restart-$step"
  write_walk $walk_steps "$at" 60 > walk.script
  run_headless "$game" --script walk.script > run.log 2>&1 || { cat run.log; exit 1; }
  PYTHONPATH="$here" python3 - "$step" "$at" <<'PY'
import sys
from dump_checks import fail, load

step, at = int(sys.argv[1]), int(sys.argv[2])
# The first dump after the restart's loading.
after = next(load(f"s{i:04d}") for i in range(at, at + 60) if "tutorial" in load(f"s{i:04d}"))
tutorial = after["tutorial"]
if tutorial["active"] and tutorial["step"] < step:
    fail(f"restart at step {step}: the tutorial went back to step {tutorial['step']}")
PY
  check_walk "restart at step $step"
done < "$work/steps.txt"
echo "tutorial walk: all checks passed"
