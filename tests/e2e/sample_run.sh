#!/usr/bin/env bash
# Runs the engine sample headless with sample_run.script and checks its screenshots and dumps.
#   sample_run.sh ENGINE_SAMPLE PNG_CHECK SCRIPT WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fresh_run.sh"
sample=$1 png_check=$2 script=$3 work=$4

fresh_work "$work"
run_headless "$sample" --script "$script"

# Regions in canvas units (1920x1080, origin bottom-left); they mirror src/app/sample/sample_scene.cpp.
"$png_check" colour shots/before.png 260 500 200 200 35c4e8   # the vector crystal
"$png_check" colour shots/before.png 660 950 600 60 ffffff    # the title label
"$png_check" colour shots/before.png 840 160 240 80 3fa34d    # the button
"$png_check" colour shots/sparks.png 660 260 600 240 ffd84a 40  # the particle burst
"$png_check" changed shots/before.png shots/after.png 700 520 200 160  # the tweened box left
"$png_check" changed shots/before.png shots/after.png 1460 820 80 80   # the ball fell away
# After a restart the scene is fresh: the ball is back near its start.
"$png_check" changed shots/after.png shots/restarted.png 1460 820 80 80

for dump in shots/before.json shots/after.json; do
  for name in SampleButton SampleButtonLabel SampleTitle SampleTweened SampleCrystal; do
    grep -q "\"name\": \"$name\"" "$dump" || { echo "$dump lacks widget $name" >&2; exit 1; }
  done
done
grep -q '"text": "Engine sample"' shots/before.json || { echo "title text missing" >&2; exit 1; }
grep -q '"presses": 1' shots/after.json || { echo "the tap did not reach the button" >&2; exit 1; }
echo "sample run: all checks passed"
