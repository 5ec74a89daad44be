#!/usr/bin/env bash
# Builds the Debian package with the package command (which also has lintian check it),
# unpacks it into a scratch folder and checks what a player gets: the tree, the control
# fields, the software-centre metadata, the desktop entry, the manual pages, and the
# launcher starting the game from the unpacked tree on Qt's headless screen.
# Usage: package_test.sh      (from anywhere; needs what install-deps.sh package installs)
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$(pwd)
scratch=$(mktemp -d)
game_pid=
cleanup() {
  [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

bash scripts/package.sh "$scratch" >"$scratch/package.log" 2>&1 ||
  { cat "$scratch/package.log"; fail "the package command"; }
version=$(sed -n 's/^project(zandorik VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb="$scratch/zandorik_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb")"
root="$scratch/root"
dpkg-deb -x "$deb" "$root"

# --- The tree -----------------------------------------------------------------------
data=usr/share/games/zandorik
for f in usr/games/zandorik usr/games/zandorik-odds usr/lib/games/zandorik/zandorik; do
  [ -x "$root/$f" ] || fail "$f is not in the package, or not executable"
done
for f in data/*; do
  cmp -s "$f" "$root/$data/$(basename "$f")" || fail "$data/$(basename "$f") is not data/'s"
done
for f in usr/share/applications/zandorik.desktop usr/share/icons/hicolor/64x64/apps/zandorik.png \
         usr/share/man/man6/zandorik.6.gz usr/share/man/man6/zandorik-odds.6.gz \
         usr/share/doc/zandorik/copyright usr/share/doc/zandorik/changelog.gz \
         $data/translations/zandorik_en.qm $data/translations/zandorik_ja.qm \
         $data/translations/zandorik_de.qm; do
  [ -f "$root/$f" ] || fail "$f is not in the package"
done
outside=$(find "$root" -path "$root/usr/games" -prune -o -path "$root/usr/lib/games" -prune -o \
  -type f -perm /111 -print)
[ -z "$outside" ] || fail "executables outside the games folders: $outside"

# --- The control fields: every library the programs link, and the fonts -------------
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zandorik ] && [ "$(field Version)" = "$version" ] &&
  [ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Package, Version or Architecture"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
[ "$(field Description | wc -l)" -gt 1 ] || fail "no long description"
depends=", $(field Depends | sed 's/ ([^)]*)//g'),"
for program in usr/games/zandorik-odds usr/lib/games/zandorik/zandorik; do
  for soname in $(readelf -d "$root/$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    path=$(ldconfig -p | awk -v s="$soname" '$1 == s && !n++ { print $NF }')
    # Asked by the path ldconfig gives and by the real one: either may be what dpkg knows.
    owner=$( (dpkg -S "$path" || dpkg -S "$(readlink -f "$path")") 2>/dev/null | awk -F: 'NR == 1 { print $1 }')
    [ -n "$owner" ] || fail "no package holds $soname ($path)"
    case $depends in *", $owner,"*) ;; *) fail "$program links $soname of $owner, not in Depends" ;; esac
  done
done
case $depends in *", fonts-ipafont-gothic,"*) ;; *) fail "Depends lacks the fonts" ;; esac

# --- The software-centre metadata ------------------------------------------------------
metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "$metainfo" >"$scratch/validate.log" 2>&1 ||
  { cat "$scratch/validate.log"; fail "appstreamcli validate"; }
grep -q '<launchable type="desktop-id">zandorik.desktop</launchable>' "$metainfo" ||
  fail "the metadata does not name the desktop entry"
grep -q '<content_attribute id="money-gambling">mild</content_attribute>' "$metainfo" ||
  fail "no content rating for simulated gambling"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata has no release $version"
shots=$(sed -n 's#.*<image>.*/\([^/<]*\)</image>.*#\1#p' "$metainfo")
[ -n "$shots" ] || fail "no screenshots in the metadata"
for shot in $shots; do
  cmp -s "docs/art/$shot" "$root/$data/screenshots/$shot" || fail "screenshot $shot not shipped"
done

# --- The desktop entry ---------------------------------------------------------------------
desktop="$root/usr/share/applications/zandorik.desktop"
desktop-file-validate "$desktop" || fail "desktop entry"
grep -qx 'Exec=zandorik' "$desktop" && grep -qx 'Icon=zandorik' "$desktop" || fail "Exec or Icon"
for key in 'Name\[ja\]' 'Comment\[ja\]' 'Keywords\[ja\]'; do
  grep -q "^$key=" "$desktop" || fail "no $key in the desktop entry"
done
grep -q '<summary xml:lang="ja">' "$metainfo" && grep -q '<p xml:lang="ja">' "$metainfo" ||
  fail "the metadata has no Japanese summary or description"

# --- The manual pages: they open cleanly, and the odds page has every option -------------
for page in zandorik zandorik-odds; do
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man6/$page.6.gz" \
    >"$scratch/$page.txt" 2>"$scratch/$page.err" || fail "man $page"
  [ ! -s "$scratch/$page.err" ] || { cat "$scratch/$page.err"; fail "warnings in man $page"; }
done
for option in $("$root/usr/games/zandorik-odds" --help | grep -oE -- '(^| )--?[a-z][a-z-]*' | sort -u); do
  grep -qe "$option" "$scratch/zandorik-odds.txt" ||
    fail "zandorik-odds --help lists $option, packaging/man/zandorik-odds.6.in does not"
done

# --- The launcher starts the game from the unpacked tree, in the player's folder ---------
home="$scratch/home"
game="$home/.local/share/zandorik"
mkdir -m 700 "$home" "$scratch/runtime"
(cd "$scratch" && exec env -u XDG_DATA_HOME HOME="$home" XDG_RUNTIME_DIR="$scratch/runtime" \
   QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$scratch/sound.raw" \
   "$root/usr/games/zandorik" >"$scratch/game.log" 2>&1) &
game_pid=$!
# The intro plays its sounds inside the window's first paint, so the first sound that is
# not silence shows the window is up and painting.
up=no
for _ in $(seq 300); do
  kill -0 "$game_pid" 2>/dev/null || { cat "$scratch/game.log"; fail "the game ended at start-up"; }
  if [ -s "$scratch/sound.raw" ] && [ -n "$(tr -d '\0' <"$scratch/sound.raw" | head -c 1)" ]; then
    up=yes
    break
  fi
  sleep 0.1
done
[ $up = yes ] || { cat "$scratch/game.log"; fail "no window within 30 s"; }
[ "$(readlink "/proc/$game_pid/cwd")" = "$game" ] || fail "the game runs in $(readlink "/proc/$game_pid/cwd")"
[ "$(readlink "$game/slot20.bmp")" = "$root/$data/slot20.bmp" ] || fail "the sheet is not linked"
[ -f "$game/pts.dat" ] && [ ! -L "$game/pts.dat" ] || fail "no score file of the player's own"
echo "package: ok ($(basename "$deb"))"
