#!/usr/bin/env bash
# One whole game played by keys under Orca itself, as a blind player plays it, and what
# Orca spoke: the first Alt+G opens the Game menu and N starts a game (the new game's
# credits are spoken), every spin's result and board are spoken once the reels stop, a
# win's credits and the credits after its count-out agree with the bet, and GAME OVER is
# spoken at the end. Asked, where-am-I names the button after a menu and says what to
# do at GAME OVER, and flat review reads the counters. What Orca spoke is read from
# speech-dispatcher's log (level 5, written as it comes), not from the accessibility
# tree. When no win came in a game, another is played, up to three.
#
#   orca_game_test.sh GAME DATA_DIR [en|ja|de]
#
# Exit 77 only when a tool is missing; Orca installed and silent is a failure.
# ZANDORIK_ORCA_TRANSCRIPT=FILE keeps what Orca spoke, ZANDORIK_ORCA_KEEP=DIR the logs.
set -u
game=$(realpath "$1")
data=$(realpath "$2")
language=${3:-en}
here=$(cd "$(dirname "$0")" && pwd)

# On a session bus of our own, with a home and runtime folder of our own: the AT-SPI bus
# and speech-dispatcher put their sockets there, so that nothing is shared with another
# session on the machine (another test's Orca included).
if [ -z "${ZANDORIK_ORCA_OWN_BUS:-}" ]; then
  source "$here/orca_session.sh"
  run_on_own_bus "$0" "$@"
fi

source "$here/../desktop/common.sh" "$game" "$data"
source "$here/orca_session.sh"

case $language in
  en)
    menu=g locale=en_US.UTF-8 new_game='New game: 50 credits' result='No win|lines? won'
    board='top row: [a-zA-Z]+, [a-zA-Z]+, [a-zA-Z]+\. middle row: .* bottom row: '
    won_credits='lines? won, ([0-9]+) credits?'
    saved='Score saved' loaded='Score loaded: SCORE 1,' game_over_next='New game is in the Game menu' ;;
  ja)
    menu=g locale=ja_JP.UTF-8 new_game='ゲーム開始。50 点' result='外れ|当たり、'
    board='上段：.*中段：.*下段：' won_credits='当たり、([0-9]+) 点'
    saved='セーブしました' loaded='ロードしました。SCORE 1、' game_over_next='ゲーム開始」でもう一度' ;;
  de)
    menu=s locale=de_DE.UTF-8 new_game='Neues Spiel: 50 Punkte' result='Kein Gewinn|gewonnen'
    board='obere Reihe: .* mittlere Reihe: .* untere Reihe: '
    won_credits='gewonnen, ([0-9]+) Punkte?'
    saved='Spielstand ist gespeichert' loaded='Spielstand ist geladen: SCORE 1,'
    game_over_next='Neues Spiel steht im Menü Spiel' ;;
  *) fail "no such language: $language" ;;
esac
game_over='GAME OVER'

transcript() {
  if [ -n "${ZANDORIK_ORCA_TRANSCRIPT:-}" ]; then spoken_since 0 >"$ZANDORIK_ORCA_TRANSCRIPT"; fi
  # ZANDORIK_ORCA_KEEP=DIR keeps the logs of the game, Orca and speech-dispatcher.
  if [ -n "${ZANDORIK_ORCA_KEEP:-}" ]; then
    mkdir -p "$ZANDORIK_ORCA_KEEP" && cp -r "$work"/*.log "$work"/*.txt "$work/speechd-log" \
      "$ZANDORIK_ORCA_KEEP/" 2>/dev/null
  fi
}
trap 'transcript; cleanup' EXIT
trap 'exit 143' TERM INT HUP
problem() {
  echo "--- what Orca spoke"; spoken_since 0 | tail -n 40
  echo "--- the game's log"; grep -v '^\[' "$work/game.log" | tail -n 20
  fail "$*"
}

# A number from the last utterance after $1 that matches $2 (its first group).
number_after() {
  spoken_since "$1" | grep -Eo -- "$2" | tail -n 1 | grep -Eo '[0-9]+' | head -n 1
}

# Chooses item $1 of the Game menu by its keys (Alt and the menu's letter in the player's
# language); the menu must open at the first try.
game_menu() {
  xdotool key "alt+$menu"
  sleep 1
  xdotool key "$1"
}

# Starts the game, waits until Orca has named its window and the intro has played, and
# starts a game by the first Alt+G, N: the menu stays open for N.
start_and_play() {
  local mark
  start_game_for_reader "$locale" || problem "$reader_trouble"
  sleep 6  # the intro
  mark=$(speech_mark)
  game_menu n
  wait_spoken "$mark" "$new_game" 20 || problem "the first Alt+G, N did not start a game"
}

start_screen_reader "$language"
start_and_play
echo "first menu: a game started"

# One round by keys: M bets every line it can (its run spoken as one bet with the credits
# left), S spins. The result and the board must be spoken once the reels stop, and after
# a win the credits it brought once it is counted in. Sets $over when GAME OVER was said.
spins=0 wins=0 over=""
round() {
  local mark left won
  mark=$(speech_mark)
  xdotool key m
  wait_spoken "$mark" 'SCORE [0-9]+' 30 || problem "the bet was not spoken"
  sleep 1.5
  left=$(number_after "$mark" 'SCORE [0-9]+')
  mark=$(speech_mark)
  xdotool key s
  spins=$((spins + 1))
  wait_spoken "$mark" "$result" 60 || problem "spin $spins: no result was spoken"
  spoken_since "$mark" | grep -Eq -- "$board" || problem "spin $spins: the board was not spoken"
  echo "spin $spins on $left credits: $(spoken_since "$mark" | grep -E -- "$result" | head -n 1)"
  if spoken_since "$mark" | grep -Eq -- "$won_credits"; then
    wins=$((wins + 1))
    won=$(spoken_since "$mark" | grep -Eo -- "$won_credits" | head -n 1 | grep -Eo '[0-9]+' |
      tail -n 1)
    # The count-out: 155 ms a credit, then its end with the credits now held.
    wait_spoken "$mark" "SCORE $((left + won))([^0-9]|$)" $((30 + won / 4)) ||
      problem "spin $spins: after a win of $won on $left the credits were not spoken as $((left + won))"
  fi
  spoken_since "$mark" | grep -q -- "$game_over" && over=yes
  sleep 1
}

# Rounds until a win has been spoken (most games win something on eight lines); a game
# over before it gives way to a new one, which is spoken as the first was.
games=1
while [ "$wins" -eq 0 ]; do
  [ "$spins" -lt 30 ] || problem "no win in $spins spins"
  round
  if [ -n "$over" ] && [ "$wins" -eq 0 ]; then
    [ "$games" -lt 3 ] || problem "no win in $games games"
    games=$((games + 1)) over=""
    mark=$(speech_mark)
    game_menu n
    wait_spoken "$mark" "$new_game" 20 || problem "New game after GAME OVER was not spoken"
  fi
done
[ -z "$over" ] || problem "GAME OVER with the first win"

# Save, spoken as it starts and as it is done.
mark=$(speech_mark)
game_menu s
wait_spoken "$mark" "$saved" 20 || problem "Save was not spoken as done"
# Where am I, once the menu has closed: on the button the keyboard was on, not in the menu.
mark=$(speech_mark)
xdotool key KP_Enter
wait_spoken "$mark" 'START' 10 || problem "where-am-I after the menu did not name the button"

# Load a score file of one credit (the two low bytes, then the whole values): spoken with
# what it read. MAXBET bets it on one line and S spins. Load is offered once a game, so
# after a win (about one spin in sixteen, more in BonusMode) the game is ended and
# started anew, as a player would, and the same file is loaded into the new game: the
# test reaches GAME OVER within a few spins however the draws fall. From more credits a
# run of wins can go on for longer than any wait.
loads=0
while [ -z "$over" ]; do
  [ "$loads" -lt 10 ] || problem "no GAME OVER after $loads loads of one credit"
  if [ "$loads" -gt 0 ]; then
    kill "$game_pid" && wait "$game_pid" 2>/dev/null
    start_and_play
    echo "game started anew after a win on one credit"
  fi
  loads=$((loads + 1))
  printf '\x01\xe8ZDK1\x01\x00\x00\x00\xe8\x03\x00\x00' >"$work/game/pts.dat"
  mark=$(speech_mark)
  game_menu l
  wait_spoken "$mark" "$loaded" 20 || problem "Load was not spoken with the one credit it read"
  round
done
spoken_since 0 | grep -q -- "$game_over_next" || problem "GAME OVER did not say what to do next"
# Asked at GAME OVER: where-am-I at the greyed button says what to do next, and flat
# review, line by line up from the focus, reads the credits and the hi-score.
sleep 1
mark=$(speech_mark)
xdotool key KP_Enter
wait_spoken "$mark" "$game_over_next" 10 || problem "where-am-I at GAME OVER did not say what to do next"
sleep 1
mark=$(speech_mark)
xdotool key KP_Subtract
sleep 1
for _ in $(seq 9); do
  xdotool key KP_Home
  sleep 0.7
done
xdotool key KP_Subtract
sleep 1
spoken_since "$mark" | grep -Eq -- '(^|[^-])SCORE [0-9]+' || problem "flat review did not read SCORE"
spoken_since "$mark" | grep -Eq -- 'HI-SCORE [0-9]+' || problem "flat review did not read HI-SCORE"
echo "GAME OVER after $spins spins, $wins won"
alive "at the end"
# A sanitized build reports on the game's stderr.
if grep -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work/game.log"; then
  problem "the sanitizers reported on the game"
fi
echo "PASS"
