#!/usr/bin/env bash
# The balance runner on two seeds of two battles each: every battle of every seed is in the
# tables, the first location is won in each seed's first battle, and the chart is a PNG. Then the
# goal check on one seed of two battles: the timeline is not complete, so the goals are missed.
#   balance_run.sh SOURCE_DIR BUILD_DIR WORK_DIR
set -euo pipefail
source_dir=$1 build_dir=$2 work=$3

rm -rf "$work"
"$source_dir/scripts/balance" --seeds 2 --battles 2 --build-dir "$build_dir" --no-build \
  --out "$work" > "$work.log"
grep -q "^balance: \[4/4\] seed " "$work.log" || { echo "no progress line for the 4th battle" >&2; exit 1; }

python3 - "$work" <<'PY'
import csv, struct, sys
from pathlib import Path

out = Path(sys.argv[1])
def fail(why):
    sys.exit(why)

rows = list(csv.DictReader(open(out / "summary.csv")))
if sum(int(r["battles"]) for r in rows) != 4:
    fail(f"summary.csv counts {[r['battles'] for r in rows]} battles, expected 4 in all")
first = rows[0]
if (first["location"], first["wins"], first["first_win_min"], first["seeds_won"]) != ("0", "2", "1", "2"):
    fail(f"location 0 row is {first}, expected won by both seeds in their first battle")
if not float(first["mean_seconds"]) > 0 or not int(first["coins"]) > 0:
    fail(f"location 0 row is {first}, expected a length and coins")

progress = list(csv.DictReader(open(out / "progress.csv")))
if [(p["seed"], p["battle"]) for p in progress] != [("1", "1"), ("1", "2"), ("2", "1"), ("2", "2")]:
    fail(f"progress.csv rows are {progress}")
for seed in (1, 2):
    log = (out / f"seed-{seed}" / "battles.jsonl").read_text().splitlines()
    if len(log) != 2:
        fail(f"seed {seed} logged {len(log)} battles, expected 2")

md = (out / "summary.md").read_text()
if "| 0 | 2 | 2 |" not in md:
    fail("summary.md has no row for location 0")
png = (out / "progress.png").read_bytes()
if png[:8] != b"\x89PNG\r\n\x1a\n" or struct.unpack(">II", png[16:24]) != (1200, 820):
    fail("progress.png is not a 1200x820 PNG")
PY
rm -rf "$work.check"
rc=0
"$source_dir/scripts/balance" --check --seeds 7-7 --battles 2 --build-dir "$build_dir" --no-build \
  --out "$work.check" > "$work.check.log" || rc=$?
[[ $rc -eq 1 ]] || { echo "--check exited $rc on a timeline not complete, expected 1" >&2; exit 1; }
grep -q "^| 7 | not within 2 | " "$work.check.log" ||
  { echo "no goal row for seed 7 in the output" >&2; cat "$work.check.log" >&2; exit 1; }
grep -q "^goals missed on some seed$" "$work.check/goals.md" ||
  { echo "goals.md does not say the goals were missed" >&2; exit 1; }
# The long mode's tables from one seed of three battles: the timeline table, the hours file and
# the stall line are there; the long goals cannot be met in three battles.
rm -rf "$work.long"
rc=0
"$source_dir/scripts/balance" --long --check --seeds 3-3 --battles 3 --build-dir "$build_dir" \
  --no-build --out "$work.long" > "$work.long.log" || rc=$?
[[ $rc -eq 1 ]] || { echo "--long --check exited $rc on three battles, expected 1" >&2; exit 1; }
grep -q "^| timeline | seeds completed | battles (mean, min–max) |" "$work.long/long.md" ||
  { echo "long.md has no timeline table" >&2; exit 1; }
grep -q "^Stalls (50 battles without progress): none$" "$work.long/long.md" ||
  { echo "long.md has no stall line" >&2; exit 1; }
grep -q "^seed,timeline,complete,battles," "$work.long/long-timelines.csv" ||
  { echo "long-timelines.csv has no header" >&2; exit 1; }
grep -q "^seed 3: dungeon 1-6 never (missed)$" "$work.long/long-goals.md" ||
  { echo "long-goals.md does not judge the dungeon goal" >&2; exit 1; }
grep -q "^long goals missed$" "$work.long/long-goals.md" ||
  { echo "long-goals.md does not say the goals were missed" >&2; exit 1; }
echo "balance run: all checks passed"
