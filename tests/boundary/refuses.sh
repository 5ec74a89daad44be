#!/usr/bin/env bash
# Compiles one offending source with the game folders' own options and passes only if
# the compile fails and its errors name the expected replacement.
# Usage: refuses.sh SOURCE REPLACEMENT COMPILER ARGS...
set -uo pipefail
source_file=$1 replacement=$2
shift 2
output=$("$@" -fsyntax-only "$source_file" 2>&1)
status=$?
if [ $status -eq 0 ]; then
  echo "$source_file compiled, but game code may not do what it does"
  exit 1
fi
if ! grep -qF -- "$replacement" <<<"$output"; then
  echo "$source_file was refused without naming $replacement:"
  echo "$output"
  exit 1
fi
echo "$source_file refused: $replacement"
