#!/usr/bin/env bash
# Passes when lrelease finds every message of a .ts file translated and finished;
# otherwise names the sources still waiting for their translation.
# Usage: translations_finished.sh LRELEASE FILE.ts
set -euo pipefail
lrelease="$1"
ts="$2"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

report=$("$lrelease" "$ts" -qm "$scratch/out.qm" 2>&1)
echo "$report"
if grep -Eq '[1-9][0-9]* unfinished|untranslated' <<<"$report" ||
   ! grep -Eq 'Generated [1-9][0-9]* translation' <<<"$report"; then
  echo "FAIL: $(basename "$ts") has messages without a finished translation:"
  # Each message whose translation is marked unfinished, by its source.
  awk '/<source>/ { src = $0 } /type="unfinished"/ { print "  " src }' "$ts" |
    sed 's#</\?source>##g'
  exit 1
fi
echo "ok: every message of $(basename "$ts") is translated"
