#!/usr/bin/env bash
# Every test of a build tree carries exactly one of the tiers' labels: a test in none
# would run in the full command but in no tier, a test in two would run twice when the
# tiers run one after another.
#   every_test_in_one_tier.sh CTEST BUILD_DIR TIER...
set -euo pipefail
ctest=$1 build=$2
shift 2
count() { "$ctest" --test-dir "$build" -N "$@" | sed -n 's/^Total Tests: //p'; }

total=$(count)
in_tiers=0
for tier in "$@"; do
  in_tiers=$((in_tiers + $(count -L "^$tier\$")))
done
alternatives=$(IFS='|'; echo "$*")
untiered=$("$ctest" --test-dir "$build" -N -LE "^($alternatives)\$" | sed -n 's/^ *Test *#[0-9]*: //p')
if [ -n "$untiered" ]; then
  echo "tests in no tier (give them one of: $*):"
  echo "$untiered"
  exit 1
fi
if [ "$in_tiers" -ne "$total" ]; then
  echo "$total tests, but $in_tiers places in the tiers: a test carries more than one tier"
  exit 1
fi
echo "all $total tests are in one tier each"
