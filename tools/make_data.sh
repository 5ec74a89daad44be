#!/usr/bin/env bash
# Rebuilds everything the game finds in its working directory, from the generators in
# tools/: the sprite sheet, the seven sounds, the help file and the starting score file
# in data/, and the contact sheets in docs/art/ that show the art without the game.
# The game's own build never runs this; the output is committed as generated.
#
#   tools/make_data.sh            (BUILD_DIR=... to build the generators elsewhere)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-data}

cmake -S "$root" -B "$build" -DZANDORIK_REAL_BACKEND=OFF -DZANDORIK_BENCHMARKS=OFF >/dev/null
if ! cmake --build "$build" -j8 --target make_sheet make_sounds make_contact_sheet; then
  echo "make_data.sh: the generators need Qt 6 (qt6-base-dev) and the IPA fonts" \
       "(fonts-ipafont-gothic)" >&2
  exit 1
fi

export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

mkdir -p "$root/data" "$root/docs/art"
"$build/tools/make_sheet/make_sheet" "$root/data/slot20.bmp"
"$build/tools/make_sounds/make_sounds" "$root/data"
cp "$root/tools/help/zandorik_help.html" "$root/data/ZANDORIK.HLP"
# The score file of a first game: 50 credits (New game discards them anyway) and the low
# byte of the starting hi-score 1000 (232), so that the first game shows HI-SCORE 01000.
printf '\062\350' >"$root/data/pts.dat"
"$build/tools/make_contact_sheet/make_contact_sheet" "$root/data/slot20.bmp" "$root/docs/art"

echo "make_data.sh: data/ and docs/art/ rewritten"
