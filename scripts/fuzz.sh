#!/bin/bash
# Builds the libFuzzer targets of the picture, sound and score-file readers with clang into
# build-fuzz/ and runs each for a bounded time from the seed corpora in fuzz/corpus/.
#
#   scripts/fuzz.sh [seconds-per-target] [bmp|wav|score|all]     (default: 60 all)
#
# New inputs the fuzzer finds go to build-fuzz/corpus/<target>/, never into the committed
# seeds; a crash is written to build-fuzz/ as crash-* and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
which=${2:-all}
out=build-fuzz
mkdir -p "$out"

platform_sources=(platform/bmp_reader.cpp platform/wav_reader.cpp platform/regular_file.cpp
                  platform/errors.cpp platform/bitmap.cpp)
# The score-file loader runs inside a whole game on the headless backend.
game_sources=($(ls platform/*.cpp platform/sim/*.cpp components/*.cpp app/*.cpp rules/*.cpp \
                   presentation/*.cpp persistence/*.cpp tests/support/test_files.cpp \
                   tests/support/game_fixture.cpp |
                grep -v '^app/main\.cpp$'))
# ZANDORIK_WERROR=ON (as scripts/test.sh runs it) makes a warning fail the build, as it
# does in the CMake builds.
warnings=(-Wall -Wextra)
[ "${ZANDORIK_WERROR:-OFF}" = ON ] && warnings+=(-Werror)
build() {
  local sources=("${platform_sources[@]}")
  [ "$1" = score_fuzz ] && sources=("${game_sources[@]}")
  clang++ -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -g -O1 \
    -std=c++20 "${warnings[@]}" -I. "fuzz/$1.cpp" "${sources[@]}" -o "$out/$1"
}

run() {  # run TARGET MAX_LEN
  local target=$1 max_len=$2
  build "$target"
  mkdir -p "$out/corpus/$target"
  echo "== $target for $seconds s"
  # The first corpus directory receives new inputs; the committed seeds are read only.
  (cd "$out" && "./$target" -max_total_time="$seconds" -max_len="$max_len" \
      -rss_limit_mb=1024 -print_final_stats=1 \
      "corpus/$target" "../fuzz/corpus/${target%_fuzz}")
}

case $which in
  bmp) run bmp_fuzz 4096 ;;
  wav) run wav_fuzz 1024 ;;
  score) run score_fuzz 64 ;;
  all) run bmp_fuzz 4096; run wav_fuzz 1024; run score_fuzz 64 ;;
  *) echo "usage: $0 [seconds] [bmp|wav|score|all]" >&2; exit 2 ;;
esac
