#!/usr/bin/env bash
# The real program on a 1920 x 1080 screen with a window manager (icewm), driven by
# xdotool as a player's keys. At scale 1.5 (drawn at 2): the ring is on START as soon as
# the board is up, Tab goes down the buttons, and after a menu is left (Escape, Alt
# alone, a click elsewhere) B, M, S, Space and Enter press their buttons at once; no
# ring shows behind the version box or an error box; F1 opens the help. At 1, 1.5 and 2
# the help window's frame lies inside the screen's work area, and at 1 beside the game.
# The credits are read back from the score file that Save writes; the ring from the
# window's picture. MENUS_SHOTS, a folder, keeps the screenshots.
here=$(dirname "$0")
source "$here/common.sh"
command -v xdotool >/dev/null && command -v import >/dev/null ||
  fail "xdotool and ImageMagick are needed (scripts/install-deps.sh test)"
shots=${MENUS_SHOTS:-}
shot() { [ -n "$shots" ] && import -window root "$shots/$1.png"; return 0; }
start_xvfb 1920x1080
start_icewm

# The frame of a window as the window manager has it: width height x y.
frame_of() {
  local info extents l r t b
  info=$(xwininfo -id "$1")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$' | tr -d ' ')
  IFS=, read -r l r t b <<<"${extents:-0,0,0,0}"
  local x y w h
  x=$(grep 'Absolute upper-left X' <<<"$info" | grep -o '[-0-9]*$')
  y=$(grep 'Absolute upper-left Y' <<<"$info" | grep -o '[-0-9]*$')
  w=$(grep 'Width:' <<<"$info" | grep -o '[0-9]*$')
  h=$(grep 'Height:' <<<"$info" | grep -o '[0-9]*$')
  echo "$((w + l + r)) $((h + t + b)) $((x - l)) $((y - t))"
}
# The work area, the screen less icewm's task bar, in area_x, area_y, area_w, area_h
# (icewm sets it a moment after it has started).
read_work_area() {
  for _ in $(seq 20); do
    read -r area_x area_y area_w area_h < <(xprop -root _NET_WORKAREA 2>/dev/null |
      grep -o '= .*' | tr -d '=,' | awk '{print $1, $2, $3, $4}')
    [ -n "${area_h:-}" ] && return 0
    sleep 0.25
  done
  fail "icewm set no work area"
}
# The game's other window (the help window), once it shows.
find_help_window() {
  help=""
  for _ in $(seq 20); do
    help=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -vx "$window" | head -1)
    [ -n "$help" ] && return 0
    sleep 0.25
  done
  return 1
}
# Starts the game at the factor given and begins a game; the game's window in $window.
play_at() {
  cp "$data/pts.dat" "$work/game/"  # the starting score file, whatever the last game did
  # The design's own menus (Alt+G, Alt+H) and title (Form1), as under the C locale.
  start_game QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$1" LANGUAGE= LC_ALL=C.UTF-8
  find_x11_window
  xdotool windowactivate --sync "$window" 2>/dev/null
  sleep 4  # the intro
  choose_new_game game_started || fail "New game did not start at $1"
  sleep 1  # the starting credits
}
stop_game() {
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true  # ended by the signal
}
# F1 opens the help window; its frame lies in the work area (and, with $1 "beside",
# overlaps the game's nowhere). Prints both frames.
help_fits() {
  xdotool key F1
  find_help_window || fail "F1 opened no help window at $factor"
  sleep 1
  local hw hh hx hy gw gh gx gy
  read_work_area
  read -r hw hh hx hy < <(frame_of "$help")
  read -r gw gh gx gy < <(frame_of "$window")
  echo "at $factor: game ${gw}x${gh}+${gx}+${gy}, help ${hw}x${hh}+${hx}+${hy}," \
    "work area ${area_w}x${area_h}+${area_x}+${area_y}"
  [ "$hx" -ge "$area_x" ] && [ "$hy" -ge "$area_y" ] &&
    [ $((hx + hw)) -le $((area_x + area_w)) ] && [ $((hy + hh)) -le $((area_y + area_h)) ] ||
    fail "at $factor the help window ${hw}x${hh}+${hx}+${hy} leaves the work area"
  if [ "${1:-}" = beside ]; then
    [ "$hx" -ge $((gx + gw)) ] || [ $((hx + hw)) -le "$gx" ] ||
      fail "at $factor the help window lies over the game although there is room beside it"
  fi
}

# At 1.5, drawn at 2.
factor=1.5
scale=2
play_at "$factor"
[ "$(ring)" = START ] || fail "the ring is not on START as the board comes up: $(ring)"
shot ring-at-start
xdotool key Tab
ring_comes_to MAXBET 4 || fail "the first Tab did not go to MAXBET: $(ring)"
xdotool key Tab
ring_comes_to BET 4 || fail "the second Tab did not go to BET: $(ring)"
credits=$(saved_credits)

# Each way of leaving a menu, then a key that must press its button at once.
expect_bet() {
  local now
  now=$(saved_credits)
  [ "$now" -eq $((credits - 1)) ] || fail "$1: credits $credits, then $now"
  credits=$now
  [ "$(ring)" = BET ] || fail "$1: the ring is on $(ring)"
}
xdotool key alt+g
sleep 0.5
shot game-menu-open
xdotool key Escape
sleep 0.3
shot game-menu-left-by-escape
xdotool key b
sleep 0.5
expect_bet "B after Alt+G, Escape"
xdotool key alt
sleep 0.3
shot after-alt-alone
xdotool key space
sleep 0.5
expect_bet "Space after Alt alone"
xdotool key alt+h
sleep 0.5
xdotool key alt
sleep 0.3
xdotool key Return
sleep 0.5
expect_bet "Enter after Alt+H, Alt"
xdotool key alt+g
sleep 0.5
# A click on the board, away from the buttons.
xdotool mousemove --window "$window" 300 400 click 1
sleep 0.5
xdotool key b
sleep 0.5
expect_bet "B after Alt+G and a click on the board"
# M bets the other lines (four are bet), after Alt+H and Escape.
xdotool key alt+h
sleep 0.5
xdotool key Escape
sleep 0.3
xdotool key m
sleep 2
ring_comes_to BET 20 || fail "the ring did not come back after MAXBET: $(ring)"
now=$(saved_credits)
[ "$now" -eq $((credits - 4)) ] || fail "M after Alt+H, Escape: credits $credits, then $now"

# No ring behind the version box; back on BET once it is closed.
xdotool key alt+h
sleep 0.5
xdotool key v
sleep 1
shot version-box
[ "$(ring)" = none ] || fail "a ring behind the version box: $(ring)"
xdotool key Return
ring_comes_to BET 10 || fail "the ring did not come back after the version box: $(ring)"

# S after Alt+G, Escape spins: the buttons grey at once, and the ring comes back after.
xdotool key alt+g
sleep 0.5
xdotool key Escape
sleep 0.3
xdotool key s
sleep 1.5
[ "$(ring)" = none ] || fail "S after Alt+G, Escape did not spin: the ring is on $(ring)"
ring_comes_to BET 60 || fail "the ring did not come back after the spin: $(ring)"

# F1 from the game window opens the help inside the screen; Escape closes it.
help_fits
shot help-at-1.5
xdotool key Escape
sleep 1
xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -vqx "$window" &&
  fail "Escape did not close the help window"

# No ring behind an error box either: Load without the score file.
rm "$work/game/pts.dat"
xdotool key alt+g
sleep 0.5
xdotool key l
# The error comes after Load's two seconds.
ring_comes_to none 12 || fail "a ring behind the error box: $(ring)"
sleep 0.5
shot error-box
xdotool key Return
ring_comes_to BET 10 || fail "the ring did not come back after the error box: $(ring)"
alive "at the end of the keys"
stop_game

# The help window's frame at 1 and at 2.
for factor in 1 2; do
  [ "$factor" = 1 ] && scale=1 || scale=2
  play_at "$factor"
  if [ "$factor" = 1 ]; then help_fits beside; else help_fits; fi
  shot "help-at-$factor"
  alive "with the help at $factor"
  stop_game
done
echo "the keys after every menu, the ring, F1 and the help window at 1, 1.5 and 2: as they should be"
