#!/usr/bin/env bash
# The game under a Wayland compositor of its own (weston). On the headless backend it
# starts and stays up. On the X11 backend inside Xvfb, which gives the compositor a seat
# that xdotool drives, it plays New game and a spin from the keyboard, and its frame's
# maximise button (drawn by Qt there, whatever the window asks for) is pressed after
# New game: the window must keep its size and the game must live on through the spin (a
# window of fixed size that a maximise caught was a protocol error that ended it at its
# next frame).
# Skipped only where weston cannot run at all.
here=$(dirname "$0")
source "$here/common.sh"
command -v weston >/dev/null || { echo "SKIP: weston is not installed"; exit 77; }
command -v xdotool >/dev/null && command -v convert >/dev/null ||
  fail "xdotool and ImageMagick are needed (scripts/install-deps.sh test)"
cat >"$work/weston.ini" <<'INI'
[shell]
panel-position=none
locking=false
background-color=0xff404040
INI

# Starts weston with the given backend options; its socket name in $socket.
start_weston() {
  socket="zandorik-test-$$-$1"
  shift
  weston --config="$work/weston.ini" --use-pixman --idle-time=0 --socket="$socket" "$@" \
    >"$work/weston-$socket.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && return 0
    sleep 0.1
  done
  return 1
}

start_weston headless --backend=headless-backend.so ||
  { echo "SKIP: weston cannot run: $(cat "$work"/weston-*.log)"; exit 77; }
start_game QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket"
sleep 4
alive
kill "$game_pid"

start_xvfb
start_weston x11 --backend=x11-backend.so --width=1000 --height=700 ||
  fail "weston on Xvfb: $(cat "$work/weston-$socket.log")"
start_game QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket"

shot() { import -window root "$work/$1.png"; }
# The game's board (navy) on the screen: WIDTHxHEIGHT+X+Y.
board() {
  shot "$1"
  convert "$work/$1.png" -fill black +opaque '#000080' -trim -format '%wx%h%X%Y' info: 2>/dev/null
}
# The frame's maximise button lies at the right of the caption, above the menu bar.
press_maximise() {
  local w h x y
  IFS='x+' read -r w h x y <<<"$1"
  xdotool mousemove $((x + w - 37)) $((y - 34))
  sleep 0.3
  xdotool click 1
  sleep 1
}

sleep 4  # the intro
xdotool key alt+g
sleep 0.5
xdotool key n
sleep 1.5
alive "after New game"
first=$(board new-game)
[ -n "$first" ] && [ "${first%%+*}" != "1x1" ] || fail "no board on the screen"
# After a maximise the compositor may place the window anew, but it keeps its size; a
# click on the board (where nothing of the game is) gives it the keyboard again. The
# board's place in $board_at.
find_again() {
  for _ in $(seq 20); do
    board_at=$(board "$1")
    [ "${board_at%%+*}" = "${first%%+*}" ] && break
    sleep 0.5
  done
  [ "${board_at%%+*}" = "${first%%+*}" ] || fail "the board changed size: $first, then $board_at"
  local bx by
  IFS='x+' read -r _ _ bx by <<<"$board_at"
  xdotool mousemove $((bx + 3)) $((by + 3)) click 1
  sleep 0.5
}
# Waits until the board at $board_at shows the same picture twice, half a second apart
# (a count-out or a spin has ended; a slow build takes its time).
settle() {
  local last="" now
  for _ in $(seq 60); do
    import -window root "$work/settle.png"
    now=$(convert "$work/settle.png" -crop "$board_at" rgb:- | md5sum)
    [ "$now" = "$last" ] && return 0
    last=$now
    sleep 0.5
  done
  fail "the board never came to rest"
}
press_maximise "$first"
alive "after the maximise at rest"
find_again new-game
settle
board new-game >/dev/null
before=$board_at
# BET and START from the keyboard: Tab to each, Enter presses it.
for key in Tab Tab Return Tab Return; do
  xdotool key "$key"
  sleep 0.4
done
sleep 3
settle  # the spin, and a count-out if it won
alive "after the spin"
find_again spun
after=$board_at
cmp -s <(convert "$work/new-game.png" -crop "$before" rgb:-) \
  <(convert "$work/spun.png" -crop "$after" rgb:-) && fail "the spin left the board as it was"
xdotool key alt+g
sleep 0.5
xdotool key x
for _ in $(seq 150); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "End game did not end the game"
wait "$game_pid"
status=$?
[ "$status" -eq 0 ] || fail "the game exited with $status: $(cat "$work/game.log")"
echo "started, played and survived the maximise under weston"
