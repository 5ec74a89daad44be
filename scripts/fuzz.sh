#!/bin/bash
# Builds the libFuzzer targets of fuzz/CMakeLists.txt with clang in build-fuzz/ (a CMake
# tree of its own: the game's libraries compiled for the fuzzer and the sanitizers) and
# runs each for a bounded time from its seeds in fuzz/corpus/.
#
#   scripts/fuzz.sh [seconds-per-target] [TARGET|all]     (default: 60 all)
#
# TARGET is a name of fuzz/CMakeLists.txt's list (bmp, wav, score, ...). New inputs the
# fuzzer finds go to build-fuzz/corpus/<target>/, never into the committed seeds; a crash
# is written to build-fuzz/ as crash-* and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
which=${2:-all}
out=build-fuzz

# ZANDORIK_WERROR=ON (as scripts/test.sh runs it) makes a warning fail the build, as it
# does in the other builds.
cmake -S . -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DZANDORIK_FUZZ=ON -DZANDORIK_TESTS=OFF -DZANDORIK_BENCHMARKS=OFF \
  -DZANDORIK_WERROR="${ZANDORIK_WERROR:-OFF}" >/dev/null

declare -A max_len
names=()
while read -r name length; do
  max_len[$name]=$length
  names+=("$name")
done <"$out/fuzz_targets.txt"
if [ "$which" != all ]; then
  if [ -z "${max_len[$which]:-}" ]; then
    echo "usage: $0 [seconds] [$(IFS='|'; echo "${names[*]}")|all]" >&2
    exit 2
  fi
  names=("$which")
fi

targets=()
for name in "${names[@]}"; do targets+=("${name}_fuzz"); done
cmake --build "$out" --target "${targets[@]}"

for name in "${names[@]}"; do
  mkdir -p "$out/corpus/$name"
  echo "== ${name}_fuzz for $seconds s"
  # The first corpus directory receives new inputs; the committed seeds are read only.
  (cd "$out" && "./fuzz/${name}_fuzz" -max_total_time="$seconds" -max_len="${max_len[$name]}" \
      -rss_limit_mb=1024 -print_final_stats=1 \
      "corpus/$name" "../fuzz/corpus/$name")
done
