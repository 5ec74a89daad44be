#!/usr/bin/env bash
# Builds the game and starts it. The game finds its files (the sprite sheet, the
# sounds, the help file and the score file) in its working directory, so it runs in a
# game folder filled from data/ without ever overwriting a saved score file.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZANDORIK_BENCHMARKS=OFF >/dev/null
cmake --build build --target zandorik -j"$(nproc)"

game_dir="${ZANDORIK_GAME_DIR:-build/game}"
mkdir -p "$game_dir"
for f in data/*; do
  [ -e "$game_dir/$(basename "$f")" ] || cp "$f" "$game_dir/"
done
cd "$game_dir"
exec "$OLDPWD/build/app/zandorik"
