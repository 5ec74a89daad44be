#!/usr/bin/env bash
# The game folders reach time, randomness, files, sound and pixels only through the
# platform layer: no Qt or SDL header, no rand, time, system_clock, fopen or <fstream>.
# Usage: check-boundary.sh [ROOT]; prints each offending line and fails if there is one.
set -uo pipefail
root="${1:-$(dirname "$0")/..}"
folders=()
for f in app rules presentation components persistence; do
  [ -d "$root/$f" ] && folders+=("$root/$f")
done
[ ${#folders[@]} -gt 0 ] || { echo "no game folders under $root"; exit 2; }

pattern='#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]*|qt[a-z]*/|SDL)|#[[:space:]]*include[[:space:]]*<(fstream|random|ctime|time\.h)>|\b(std::)?(rand|srand|time|fopen|freopen|tmpfile)[[:space:]]*\(|system_clock|std::(i|o)?fstream|random_device'
hits=$(grep -rnE "$pattern" "${folders[@]}" --include='*.cpp' --include='*.h' |
       grep -v -E "^$root/app/main\.cpp:" || true)
if [ -n "$hits" ]; then
  echo "Game code must go through platform/ for these:"
  echo "$hits"
  exit 1
fi
echo "game folders: clean"
