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
# With RAN_IN, a folder, it notes each start there under its pid (the launcher's, which
# execs it), with what the launcher could not do.
cat > "$prefix/libexec/zandorik/zandorik" <<'STUB'
#!/bin/sh
if [ -n "${RAN_IN:-}" ]; then
  pwd > "$RAN_IN/$$.ran"
  printf '%s\n' "${ZANDORIK_START_PROBLEM:-}" > "$RAN_IN/$$.problem"
else
  pwd > "$HOME/ran-in"
fi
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

# Links planted under the names the old launcher made its new links at (the name with
# ".new." and the next process numbers), pointing at a folder of the player's own with a
# file of the same name, beside a stale link: the start goes round them all, and the
# player's file stays as it was.
mkdir -p "$HOME/Documents"
printf 'MY PICTURE' > "$HOME/Documents/slot20.bmp"
rm -f "$game/slot20.bmp"
ln -s "$scratch/moved/slot20.bmp" "$game/slot20.bmp"
# (Planted by one process, so that the planting takes none of the numbers it plants for.)
perl -e 'my ($game, $docs) = @ARGV; for my $pid ($$ + 1 .. $$ + 400) {
  symlink($docs, "$game/slot20.bmp.new.$pid") or die;
  symlink("$docs/slot20.bmp", "$game/ZANDORIK.HLP.new.$pid") or die; }' "$game" "$HOME/Documents"
start
[ "$(cat "$HOME/Documents/slot20.bmp")" = "MY PICTURE" ] && [ ! -L "$HOME/Documents/slot20.bmp" ] ||
  fail "the start wrote through a planted link into the player's folder"
[ "$(ls "$HOME/Documents")" = slot20.bmp ] || fail "the start put something into the player's folder"
links_to "$game/slot20.bmp" "$data/slot20.bmp" || fail "the stale sheet link was not pointed here"
[ -z "$(find "$game" -maxdepth 1 -name '.start.*')" ] || fail "a start left its private folder"
find "$game" -maxdepth 1 -name '*.new.*' -delete

# A named pipe at a data file's name, and at the score file's: the start never waits on
# one (no reader opens it); the data file's is replaced by the link, the score file's is
# left to the game, which refuses it at once.
for name in slot20.bmp ZANDORIK.HLP pts.dat; do
  mv "$game/$name" "$scratch/$name.kept"
  mkfifo "$game/$name"
done
timeout 20 env -u XDG_DATA_HOME "$prefix/bin/zandorik" || fail "a start on named pipes ended with $?"
for name in slot20.bmp ZANDORIK.HLP; do
  links_to "$game/$name" "$data/$name" || fail "the named pipe at $name was not replaced by the link"
done
[ -p "$game/pts.dat" ] || fail "the named pipe at pts.dat was not left alone"
rm "$game/pts.dat" && mv "$scratch/pts.dat.kept" "$game/pts.dat"
rm -f "$scratch"/*.kept

# Links planted inside the start's private folder at the very names it takes for its
# link and its copy, the moment it takes them (mktemp, wrapped, plants them), leading
# to a folder and a file of the player's: nothing is written through them.
mkdir -p "$scratch/wrap" "$scratch/victim-folder"
printf 'VICTIM' > "$scratch/victim-file"
cat > "$scratch/wrap/mktemp" <<WRAP
#!/bin/sh
name=\$(/usr/bin/mktemp "\$@") || exit 1
case "\$name" in
  */link.*) ln -s "$scratch/victim-folder" "\$name" ;;
  */copy.*) ln -s "$scratch/victim-file" "\$name" ;;
  */.start.*) ln -s "$scratch/victim-folder" "\$name/link"; ln -s "$scratch/victim-file" "\$name/copy" ;;
esac
echo "\$name"
WRAP
chmod +x "$scratch/wrap/mktemp"
rm "$game/pts.dat" "$game/bet.wav"
PATH="$scratch/wrap:$PATH" start 2>/dev/null || fail "a start with links planted ended with $?"
[ "$(cat "$scratch/victim-file")" = VICTIM ] && [ -z "$(ls -A "$scratch/victim-folder")" ] ||
  fail "the start wrote through a link planted in its private folder"
start
links_to "$game/bet.wav" "$data/bet.wav" && [ -f "$game/pts.dat" ] && [ ! -L "$game/pts.dat" ] ||
  fail "the next start did not make the link and the score file"

# A start killed before it could remove its private folder: the next start removes it
# (once the start named in it has ended), and leaves one of a start still running and
# anything of the same name that is no folder of the player's.
mkdir "$game/.start.999999999.dead" "$game/.start.$$.running"
ln -s "$scratch/victim-folder" "$game/.start.1.planted"
touch "$scratch/victim-folder/keep"
start
[ ! -e "$game/.start.999999999.dead" ] || fail "a killed start's private folder was left"
[ -d "$game/.start.$$.running" ] || fail "a running start's private folder was removed"
[ -e "$scratch/victim-folder/keep" ] && [ -L "$game/.start.1.planted" ] ||
  fail "the sweep went through a link"
rm -r "$game/.start.$$.running" "$game/.start.1.planted"

# A score file the player keeps elsewhere, through a link that leads nowhere for now (a
# synced folder not there yet): the link stays, and the game plays in the folder.
mv "$game/pts.dat" "$scratch/saved.dat"
ln -s "$scratch/synced/pts.dat" "$game/pts.dat"
start
[ "$(cat "$HOME/ran-in")" = "$game" ] || fail "a dangling score link moved the game elsewhere"
links_to "$game/pts.dat" "$scratch/synced/pts.dat" || fail "the player's score link was replaced"
rm "$game/pts.dat" && mv "$scratch/saved.dat" "$game/pts.dat"

# Starts at once on an empty home: every one of them plays in the game folder, and the
# folder is whole afterwards.
for n in 2 4 8; do
  for round in 1 2 3 4 5; do
    export HOME="$scratch/home-$n-$round"
    mkdir -p "$HOME/ran"
    pids=()
    for i in $(seq "$n"); do
      RAN_IN="$HOME/ran" env -u XDG_DATA_HOME "$prefix/bin/zandorik" 2>>"$HOME/errors" &
      pids+=($!)
    done
    for pid in "${pids[@]}"; do
      wait "$pid" || fail "$n at once, round $round: a start ended with $? ($(cat "$HOME/errors"))"
    done
    [ "$(cat "$HOME"/ran/*.ran | sort -u)" = "$HOME/.local/share/zandorik" ] &&
      [ "$(ls "$HOME"/ran/*.ran | wc -l)" -eq "$n" ] || fail "$n at once: not every start played"
    [ -z "$(cat "$HOME"/ran/*.problem | sort -u)" ] || fail "$n at once: $(cat "$HOME"/ran/*.problem)"
    [ ! -s "$HOME/errors" ] || fail "$n at once: $(cat "$HOME/errors")"
    cmp -s "$HOME/.local/share/zandorik/pts.dat" "$data/pts.dat" &&
      [ ! -L "$HOME/.local/share/zandorik/pts.dat" ] || fail "$n at once: the score file"
    links_to "$HOME/.local/share/zandorik/bet.wav" "$data/bet.wav" || fail "$n at once: a link"
  done
done
export HOME="$scratch/home"

# Where the game folder cannot be made or filled, the game plays from the installed data
# and is told why (it shows that in its error box); the exit code is the game's.
as_player=()  # the root who runs the tests would be let through by any folder's mode
if [ "$(id -u)" -eq 0 ]; then as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
chmod -R a+rX "$scratch"
fixed_home="$scratch/fixed-home"
mkdir -p "$fixed_home/.local/share" "$fixed_home/read-only/zandorik"
chmod 555 "$fixed_home" "$fixed_home/.local/share" "$fixed_home/read-only/zandorik"
ran="$scratch/ran-fallback"
mkdir -p "$ran" && chmod 777 "$ran"
fallback() {  # expected problem word, expected folder, then env settings
  local word=$1 folder=$2
  shift 2
  rm -f "$ran"/*
  env -u XDG_DATA_HOME "$@" RAN_IN="$ran" "${as_player[@]}" "$prefix/bin/zandorik" \
    2>"$ran/stderr" || fail "$word: the launcher ended with $?"
  [ "$(cat "$ran"/*.ran)" = "$data" ] || fail "$word: runs in $(cat "$ran"/*.ran), not $data"
  [ "$(cat "$ran"/*.problem)" = "$word $folder" ] ||
    fail "$word: the game was told '$(cat "$ran"/*.problem)'"
  grep -q "playing from $data" "$ran/stderr" || fail "$word: stderr says $(cat "$ran/stderr")"
}
fallback home "" -u HOME
fallback home "" HOME=
fallback folder "$fixed_home/.local/share/zandorik" HOME="$fixed_home"
fallback files "$fixed_home/read-only/zandorik" XDG_DATA_HOME="$fixed_home/read-only"
chmod -R u+w "$fixed_home"

# The game folder under a folder whose name is not UTF-8.
odd=$(printf '%s/\377\376' "$scratch")
rm -f "$ran"/*
XDG_DATA_HOME="$odd" RAN_IN="$ran" "$prefix/bin/zandorik" || fail "odd name: exit $?"
[ "$(cat "$ran"/*.ran)" = "$odd/zandorik" ] && [ -z "$(cat "$ran"/*.problem)" ] ||
  fail "a folder name that is not UTF-8 was not played in"
links_to "$odd/zandorik/ZANDORIK.HLP" "$data/ZANDORIK.HLP" || fail "odd name: the help link"

# Where the game cannot start, the exit code says so.
chmod -x "$prefix/libexec/zandorik/zandorik"
if start 2>/dev/null; then fail "a start without a program ended with 0"; fi
echo "install: ok"
