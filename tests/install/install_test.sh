#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a player gets: the program,
# the data files, a valid desktop entry, the icon in the hicolor theme, and a launcher
# that plays in the player's own game folder without overwriting a saved score.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*"; exit 1; }
for f in bin/zandorik libexec/zandorik/zandorik share/applications/zandorik.desktop \
         share/icons/hicolor/64x64/apps/zandorik.png share/zandorik/slot20.bmp \
         share/zandorik/pts.dat share/zandorik/ZANDORIK.HLP share/zandorik/bet.wav; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
desktop-file-validate "$prefix/share/applications/zandorik.desktop" || fail "desktop entry"
grep -q '^Exec=zandorik$' "$prefix/share/applications/zandorik.desktop" || fail "Exec"

# The launcher, with the game replaced by a stand-in that reports where it runs.
cat > "$prefix/libexec/zandorik/zandorik" <<'STUB'
#!/bin/sh
pwd > "$HOME/ran-in"
STUB
chmod +x "$prefix/libexec/zandorik/zandorik"
export HOME="$scratch/home"
mkdir -p "$HOME"

# First start: the default folder is made and filled.
env -u XDG_DATA_HOME "$prefix/bin/zandorik"
game="$HOME/.local/share/zandorik"
[ "$(cat "$HOME/ran-in")" = "$game" ] || fail "runs in $(cat "$HOME/ran-in"), not $game"
cmp -s "$game/slot20.bmp" "$prefix/share/zandorik/slot20.bmp" || fail "sheet not copied"

# A saved score and a missing sound: the score stays, the sound comes back.
printf 'SAVED' > "$game/pts.dat"
rm "$game/bet.wav"
env -u XDG_DATA_HOME "$prefix/bin/zandorik"
[ "$(cat "$game/pts.dat")" = "SAVED" ] || fail "the score file was overwritten"
[ -f "$game/bet.wav" ] || fail "a missing data file was not given back"

# XDG_DATA_HOME is honoured when it is an absolute path.
XDG_DATA_HOME="$scratch/xdg" "$prefix/bin/zandorik"
[ "$(cat "$HOME/ran-in")" = "$scratch/xdg/zandorik" ] || fail "XDG_DATA_HOME ignored"
echo "install: ok"
