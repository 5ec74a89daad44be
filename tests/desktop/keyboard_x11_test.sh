#!/usr/bin/env bash
# The real program from the keyboard under X11, driven by xdotool as a player's keys: the
# focus ring comes back to BET after a spin started with S from there, keys pressed
# during the spin do nothing then or later, and Enter and M then bet at once. The
# credits are read back from the score file that Save writes; the ring from the window's
# picture.
here=$(dirname "$0")
source "$here/common.sh"
command -v xdotool >/dev/null && command -v import >/dev/null ||
  fail "xdotool and ImageMagick are needed (scripts/install-deps.sh test)"
start_xvfb
start_game QT_QPA_PLATFORM=xcb
find_x11_window
# No window manager: the keyboard goes to the window it is given to.
xdotool windowfocus --sync "$window"

sleep 4  # the intro
choose_new_game game_started || fail "New game did not start"
sleep 1  # the starting credits
xdotool key Tab Tab
ring_comes_to BET 10 || fail "Tab, Tab did not put the ring on BET: $(ring)"

# One line, and S spins from BET. During the spin no button has the focus, and every key
# pressed then is dropped.
xdotool key b
sleep 0.5
xdotool key s
sleep 1.5
[ "$(ring)" = none ] || fail "a ring during the spin: $(ring)"
xdotool key b m s Return space Tab
start=$(date +%s%N)
ring_comes_to BET 120 || fail "the ring did not come back to BET: $(ring)"
back=$((($(date +%s%N) - start) / 1000000))
alive "after the spin"
first=$(saved_credits)
[ "$(ring)" = BET ] || fail "after Save the ring is on $(ring)"
# Enter bets one line at once; M bets the other seven (a key held from the spin would
# have bet a line or all eight already).
xdotool key Return
sleep 0.5
second=$(saved_credits)
[ "$second" -eq $((first - 1)) ] || fail "Enter after the spin: credits $first, then $second"
xdotool key m
sleep 1
ring_comes_to BET 20 || fail "the ring did not come back after MAXBET: $(ring)"
third=$(saved_credits)
[ "$third" -eq $((second - 7)) ] || fail "M after Enter: credits $second, then $third"
alive "at the end"
cp "$work/ring.png" "${KEYBOARD_SHOT:-/dev/null}" 2>/dev/null
echo "ring back on BET ${back} ms after the spin's keys; credits $first, $second (Enter), $third (M)"
