#!/usr/bin/env bash
# Starts a copy of the game whose designer data is broken: it must refuse with exit code 3 and
# name the file, the JSON path and the fault.
#   broken_data.sh GAME ASSETS WORK
set -eu
game=$1 assets=$2 work=$3
rm -rf "$work" && mkdir -p "$work/bin"
cp "$game" "$work/bin/epoch-lanes"
cp -r "$assets" "$work/bin/assets"
# The starting unit of the first age is no longer owned.
sed -i '0,/"Bought": true/s//"Bought": false/' "$work/bin/assets/config/core.json"
set +e
"$work/bin/epoch-lanes" --headless --data-dir "$work/data" --frames 5 >/dev/null 2>"$work/stderr"
code=$?
set -e
if [ "$code" -ne 3 ]; then
  echo "expected exit 3, got $code" >&2; cat "$work/stderr" >&2; exit 1
fi
if ! grep -q 'core.json: /AgeDatas/0/unitDatas/0/Bought' "$work/stderr"; then
  echo "the fault is not named:" >&2; cat "$work/stderr" >&2; exit 1
fi
