#!/usr/bin/env bash
# Builds everything and runs every test: once in a normal build, then again under
# AddressSanitizer and UndefinedBehaviorSanitizer; builds, unpacks and starts the Debian
# package; and runs the fuzz targets briefly.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test package

jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

# Warnings fail every build here: the normal one, the sanitizer one and the fuzz targets.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZANDORIK_WERROR=ON >/dev/null
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs"

# The Debian package, from a clean copy of the tree: built, checked, unpacked and started.
bash tests/package/package_test.sh

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZANDORIK_SANITIZE=ON \
  -DZANDORIK_BENCHMARKS=OFF -DZANDORIK_WERROR=ON >/dev/null
cmake --build build-asan -j"$jobs"
# The sanitizers slow the game down about tenfold: the soak plays fewer spins there
# (the normal build above plays the full 10 000).
# Leaks inside system libraries (the sound server's client) are listed apart, not ours.
ZANDORIK_SOAK_SPINS=1000 ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp" \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

# The fuzz targets, briefly, from their committed seeds (scripts/fuzz.sh runs them long).
if command -v clang++ >/dev/null; then
  ZANDORIK_WERROR=ON bash scripts/fuzz.sh 20 all
fi
