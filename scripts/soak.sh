#!/usr/bin/env bash
# A long soak by hand: whole games on the headless backend, 100 000 spins unless told
# otherwise, with the game state checked after every handler.
#   scripts/soak.sh [SPINS]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target soak_test -j"$(nproc)"
ZANDORIK_SOAK_SPINS="${1:-100000}" ./build/tests/soak/soak_test
