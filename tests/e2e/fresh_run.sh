# Sourced by the end-to-end scripts.
#   fresh_work DIR          empties DIR and enters it
#   past_tutorial [MEMBERS] gives the data folder a save past the tutorial, with MEMBERS
#                           ('"coinsCount": 1000') set and every other member at its default
#   run_headless BIN ARGS   runs BIN headless there, on its own data folder, with the seed, clock
#                           and culture every script's figures are made for
fresh_work() {
  rm -rf "$1"
  mkdir -p "$1"
  cd "$1"
}

run_headless() {
  local binary=$1
  shift
  "$binary" --headless --data-dir "$PWD/data" --seed 1 --clock 2026-12-23T10:00:00Z \
    --culture en-US "$@"
}

# past_tutorial: the data folder of a returning player who finished the tutorial and has
# nothing else but MEMBERS (every other member of the save keeps its default).
past_tutorial() {
  mkdir -p data
  printf '{"tutorCompleted": true%s}\n' "${1:+, $1}" > data/general.json
  printf '{"firstRun": 1}\n' > data/prefs.json
}
