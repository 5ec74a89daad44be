#!/usr/bin/env bash
# Builds the game, the odds tool and the desktop icon, and starts the game. The game
# finds its files (the sprite sheet, the sounds, the help file and the score file) in its
# working directory, so it runs in a game folder filled from data/ without ever
# overwriting a saved score file. After this, `cmake --install build` installs it all.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh play
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZANDORIK_TESTS=OFF \
  -DZANDORIK_BENCHMARKS=OFF -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build build --target zandorik zandorik-odds zandorik_icons -j"$(nproc)"

game_dir="${ZANDORIK_GAME_DIR:-build/game}"
mkdir -p "$game_dir"
for f in data/*; do
  [ -e "$game_dir/$(basename "$f")" ] || cp "$f" "$game_dir/"
done
cd "$game_dir"
exec "$OLDPWD/build/app/zandorik"
