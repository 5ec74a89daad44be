#!/usr/bin/env bash
# The help under Orca itself, as a blind player reads it: F1 speaks the help window's
# title and the heading of the player's language's section, and nothing of another
# section (the text was once spoken whole, Japanese first); Down speaks the next line;
# H speaks the next heading. First in English, then with the game started anew in
# German, under the same Orca. What Orca spoke is read from speech-dispatcher's log.
#
#   orca_help_test.sh GAME DATA_DIR
#
# Exit 77 only when a tool is missing; Orca installed and silent is a failure.
set -u
game=$(realpath "$1")
data=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)

# On a session bus, a home and a runtime folder of our own (see orca_session.sh).
if [ -z "${ZANDORIK_ORCA_OWN_BUS:-}" ]; then
  source "$here/orca_session.sh"
  run_on_own_bus "$0" "$@"
fi

source "$here/../desktop/common.sh" "$game" "$data"
source "$here/orca_session.sh"
trap cleanup EXIT
trap 'exit 143' TERM INT HUP
problem() {
  echo "--- what Orca spoke"; spoken_since 0 | cut -c1-300 | tail -n 40
  fail "$*"
}

# Presses key $1 and waits up to $3 seconds for speech that matches $2; then what was
# spoken since the key is in $said.
said=""
press_and_hear() {
  local mark
  mark=$(speech_mark)
  xdotool key "$1"
  wait_spoken "$mark" "$2" "${3:-20}" || problem "after $1, Orca did not say /$2/"
  sleep 1  # anything said right after it
  said=$(spoken_since "$mark")
}

# Starts the game in locale $1 and opens its help with F1: the window's title $2 and
# its section's heading $3 are spoken, and nothing of another section nor anything
# longer than a line or two.
open_help() {
  start_game_for_reader "$1" || problem "$reader_trouble"
  sleep 3
  press_and_hear F1 "$3" 30
  grep -aq -- "$2" <<<"$said" || problem "F1 did not speak the window's title $2: $said"
  if grep -aq '遊び方\|もくじ' <<<"$said"; then problem "F1 spoke the Japanese section: $said"; fi
  local longest
  longest=$(awk '{ if (length($0) > n) n = length($0) } END { print n + 0 }' <<<"$said")
  [ "$longest" -le 120 ] || problem "F1 spoke $longest characters at once: $said"
}

start_screen_reader en

open_help en_US.UTF-8 'ZANDORIK99 Help' 'ZANDORIK — English'
echo "F1: $said"
# The line under the heading (links to the other sections), then the first heading.
press_and_hear Down 'Deutsch'
press_and_hear Down '^How to play$'
echo "Down: $said"
press_and_hear h 'The eight lines'
echo "H: $said"
press_and_hear shift+h 'How to play'
xdotool key Escape
kill "$game_pid" && wait "$game_pid" 2>/dev/null

open_help de_DE.UTF-8 'ZANDORIK99-Hilfe' 'ZANDORIK — Deutsch'
echo "F1 (German): $said"
press_and_hear h 'So spielst du'
echo "H (German): $said"
echo "PASS"
