#!/usr/bin/env bash
# Runs the layer check on one fixture case and passes only if the check fails and names
# every file of the case: each file there includes one thing the layer table forbids.
# Usage: layers_refuses.sh CASE_DIR
set -uo pipefail
case_dir=$1
output=$(bash "$(dirname "$0")/layers.sh" "$case_dir")
status=$?
echo "$output"
if [ $status -ne 1 ]; then
  echo "the layer check gave status $status on $case_dir, where it should have refused"
  exit 1
fi
missed=0
while IFS= read -r file; do
  grep -qF -- "${file#"$case_dir"/}:" <<<"$output" || { echo "not refused: $file"; missed=1; }
done < <(find "$case_dir" -type f)
exit $missed
