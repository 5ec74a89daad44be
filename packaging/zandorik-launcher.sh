#!/bin/sh
# Starts ZANDORIK from an installed copy. The game finds its sprite sheet, sounds, help
# file and score file in its working directory, and an installed data folder is not
# writable, so it plays in a game folder of the player's own. The folder is made on the
# first start and given whatever data files it lacks; a score file already there is
# never overwritten.
set -eu

here=$(dirname "$(readlink -f "$0")")
prefix=$(dirname "$here")
data="$prefix/share/zandorik"

case "${XDG_DATA_HOME:-}" in
  /*) base="$XDG_DATA_HOME" ;;
  *) base="$HOME/.local/share" ;;  # unset, or not absolute: the default
esac
game_dir="$base/zandorik"

mkdir -p "$game_dir"
for f in "$data"/*; do
  [ -f "$f" ] || continue
  target="$game_dir/$(basename "$f")"
  [ -e "$target" ] || cp "$f" "$target"
done

cd "$game_dir"
exec "$prefix/libexec/zandorik/zandorik"
