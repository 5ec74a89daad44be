#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a player gets: the program,
# the odds tool, the data files, a valid desktop entry, the icon in the hicolor theme, and
# a launcher that plays in the player's own game folder, with links to the installed data
# files, a score file of the player's own that is never overwritten, and the player's own
# replacement files left alone.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*"; exit 1; }
for f in bin/zandorik bin/zandorik-odds libexec/zandorik/zandorik share/man/man6/zandorik.6 \
         share/applications/zandorik.desktop share/icons/hicolor/64x64/apps/zandorik.png \
         share/zandorik/slot20.bmp share/zandorik/pts.dat share/zandorik/ZANDORIK.HLP \
         share/zandorik/bet.wav share/zandorik/translations/zandorik_en.qm \
         share/zandorik/translations/zandorik_ja.qm share/zandorik/translations/zandorik_de.qm; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
desktop-file-validate "$prefix/share/applications/zandorik.desktop" || fail "desktop entry"
grep -q '^Exec=zandorik$' "$prefix/share/applications/zandorik.desktop" || fail "Exec"
for key in 'Name\[ja\]' 'Comment\[ja\]' 'Keywords\[ja\]'; do
  grep -q "^$key=" "$prefix/share/applications/zandorik.desktop" || fail "no $key in the desktop entry"
done

# The launcher, with the game replaced by a stand-in that reports where it runs.
cat > "$prefix/libexec/zandorik/zandorik" <<'STUB'
#!/bin/sh
pwd > "$HOME/ran-in"
STUB
chmod +x "$prefix/libexec/zandorik/zandorik"
export HOME="$scratch/home"
mkdir -p "$HOME"
data=$(cd "$prefix/share/zandorik" && pwd -P)
game="$HOME/.local/share/zandorik"
start() { env -u XDG_DATA_HOME "$prefix/bin/zandorik"; }
links_to() { [ -L "$1" ] && [ "$(readlink "$1")" = "$2" ]; }

# First start: the default folder is made, with links to the data and a score file.
start
[ "$(cat "$HOME/ran-in")" = "$game" ] || fail "runs in $(cat "$HOME/ran-in"), not $game"
for f in "$data"/*; do
  [ -f "$f" ] || continue  # the screenshots' folder
  [ "$(basename "$f")" = pts.dat ] || links_to "$game/$(basename "$f")" "$f" ||
    fail "$(basename "$f") is not a link to the installed file"
done
[ -f "$game/pts.dat" ] && [ ! -L "$game/pts.dat" ] || fail "pts.dat is not a file of its own"

# What a player may meet on a later start: a saved score, a missing sound, a link left by
# an install elsewhere, a copy an older launcher made, and a sheet of the player's own.
printf 'SAVED' > "$game/pts.dat"
rm "$game/bet.wav"
ln -sfn "$scratch/moved/stop.wav" "$game/stop.wav"
rm "$game/pay.wav" && cp "$data/pay.wav" "$game/pay.wav"
rm "$game/slot20.bmp" && printf 'MINE' > "$game/slot20.bmp"
start
[ "$(cat "$game/pts.dat")" = "SAVED" ] || fail "the score file was overwritten"
links_to "$game/bet.wav" "$data/bet.wav" || fail "a missing data file was not linked again"
links_to "$game/stop.wav" "$data/stop.wav" || fail "a link elsewhere was not pointed here"
links_to "$game/pay.wav" "$data/pay.wav" || fail "an old copy was not replaced by a link"
[ "$(cat "$game/slot20.bmp")" = "MINE" ] || fail "the player's own sheet was replaced"

# An upgrade reaches the player through the links, and never the score file.
printf 'NEW HELP' > "$prefix/share/zandorik/ZANDORIK.HLP"
printf 'NEW SCORE' > "$prefix/share/zandorik/pts.dat"
start
[ "$(cat "$game/ZANDORIK.HLP")" = "NEW HELP" ] || fail "the upgraded help file is not seen"
[ "$(cat "$game/pts.dat")" = "SAVED" ] || fail "an upgrade overwrote the score file"

# XDG_DATA_HOME is honoured when it is an absolute path.
XDG_DATA_HOME="$scratch/xdg" "$prefix/bin/zandorik"
[ "$(cat "$HOME/ran-in")" = "$scratch/xdg/zandorik" ] || fail "XDG_DATA_HOME ignored"
echo "install: ok"
