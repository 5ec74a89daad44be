#!/usr/bin/env bash
# The layers of the game: each folder includes only itself and the folders below it
# (docs/architecture.md draws the picture). Prints every include that reaches past
# its layer and fails if there is one.
# Usage: layers.sh [ROOT]
set -uo pipefail
root="${1:-$(dirname "$0")/../..}"
declare -A may_include=(
  [app]="app rules presentation persistence components platform"
  [presentation]="presentation rules platform"
  [persistence]="persistence rules platform"
  [rules]="rules platform"
  [components]="components platform"
)
status=0
for folder in "${!may_include[@]}"; do
  [ -d "$root/$folder" ] || continue
  while IFS= read -r hit; do
    file=${hit%%:*}
    target=$(sed -E 's/.*#[[:space:]]*include[[:space:]]*"([^/"]+)\/.*/\1/' <<<"$hit")
    allowed=" ${may_include[$folder]} "
    # Only the program entry picks the real backend.
    if [[ $target == platform && $hit == *'"platform/'@(qt|sim)/* ]]; then
      [[ $file == */app/main.cpp ]] || { echo "$hit"; status=1; }
      continue
    fi
    [[ $allowed == *" $target "* ]] || { echo "$hit"; status=1; }
  done < <(grep -rnE '#[[:space:]]*include[[:space:]]*"[^/"]+/' "$root/$folder" \
             --include='*.h' --include='*.cpp')
done
[ $status -eq 0 ] && echo "every game folder includes only its own layer and those below"
exit $status
