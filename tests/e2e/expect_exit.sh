#!/usr/bin/env bash
# Runs a command and checks its exit code and that its stderr contains a text.
#   expect_exit.sh CODE TEXT COMMAND [ARGS...]
set -u
want_code=$1
want_text=$2
shift 2
stderr_file=$(mktemp)
trap 'rm -f "$stderr_file"' EXIT
"$@" >/dev/null 2>"$stderr_file"
code=$?
if [ "$code" -ne "$want_code" ]; then
  echo "expected exit $want_code, got $code from: $*" >&2
  cat "$stderr_file" >&2
  exit 1
fi
if ! grep -qF -- "$want_text" "$stderr_file"; then
  echo "stderr of '$*' lacks: $want_text" >&2
  cat "$stderr_file" >&2
  exit 1
fi
