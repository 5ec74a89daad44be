#!/usr/bin/env bash
# The game under a Wayland compositor of its own (weston). On the headless backend it
# starts and stays up. On the X11 backend inside Xvfb, which gives the compositor a seat
# that xdotool drives, it plays New game and a spin from the keyboard, and its frame's
# maximise button (drawn by Qt there, whatever the window asks for) is pressed after
# New game and twice during the spin: the window must keep its size and the game must
# live on (a window of fixed size that a maximise caught was a protocol error that ended
# it at its next frame); the version box's own maximise button the same. End game then
# ends the program, with exit code 0.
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
# The pointer starts inside weston's window, which may then never hear of it: it leaves
# the window and comes back, so that weston follows it from here on.
sleep 1
xdotool mousemove 1200 780
sleep 0.2
xdotool mousemove 500 350
# With the protocol's log, which tells whether each maximise was really asked for.
start_game QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client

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
  # Two moves: the compositor may not take the first one as the pointer's entry.
  xdotool mousemove $((x + w - 47)) $((y - 24))
  sleep 0.2
  xdotool mousemove $((x + w - 37)) $((y - 34))
  sleep 0.3
  xdotool click 1
  sleep 1
}

# The board is on the screen, whole, once New game has started.
board_shown() {
  first=$(board new-game)
  IFS='x+' read -r w _ <<<"$first"
  [ "${w:-0}" -ge 600 ]
}
sleep 4  # the intro
first=""
choose_new_game board_shown || fail "no board on the screen: $first"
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
# BET and START from the keyboard: Tab to each, Enter presses it. A busy machine may
# take its time with the keys: the spin has begun when the board changes.
for key in Tab Tab Return Tab Return; do
  xdotool key "$key"
  sleep 0.4
done
# The part of the board inside the nine cells (the focus ring and the counters lie
# outside it), given the board's WIDTHxHEIGHT+X+Y.
reels() {
  local x y
  IFS='x+' read -r _ _ x y <<<"$1"
  echo "240x240+$((x + 125))+$((y + 100))"
}
board_changed() {
  import -window root "$work/now.png"
  ! cmp -s <(convert "$work/new-game.png" -crop "$(reels "$before")" rgb:-) \
    <(convert "$work/now.png" -crop "$(reels "$board_at")" rgb:-)
}
for _ in $(seq 40); do
  board_changed && break
  sleep 0.25
done
board_changed || fail "the spin did not begin"
# The maximise pressed twice while the reels roll (the window draws a frame every few
# milliseconds then); the board is looked for anew each time, as the compositor may
# have placed the window anew.
for press in 1 2; do
  now=$(board spinning)
  [ "${now%%+*}" = "${first%%+*}" ] || fail "the board changed size during the spin: $now"
  press_maximise "$now"
  alive "after maximise $press during the spin"
done
find_again spinning
settle  # the spin, and a count-out if it won
alive "after the spin"
find_again spun
after=$board_at
cmp -s <(convert "$work/new-game.png" -crop "$(reels "$before")" rgb:-) \
  <(convert "$work/spun.png" -crop "$(reels "$after")" rgb:-) && fail "the spin left the reels as they were"
# The version box, found as the one large silver area on the screen (thinning it by a
# few pixels takes away the little silver a symbol on the board may have): its own
# maximise button, pressed, leaves it open at its size; Enter then closes it.
version_box() {
  import -window root "$work/$1.png"
  local found w h
  found=$(convert "$work/$1.png" -fill '#FF00FF' -opaque '#C0C0C0' -fill black \
    +opaque '#FF00FF' -fill white -opaque '#FF00FF' -morphology Erode Square:6 -trim \
    -format '%wx%h%X%Y' info: 2>/dev/null)
  IFS='x+' read -r w h _ <<<"$found"
  [ "${w:-0}" -ge 200 ] && [ "${h:-0}" -ge 150 ] && echo "$found"
}
# Opened from the Help menu; a key that comes before the menu is open is tried again.
box=""
for _ in 1 2 3; do
  xdotool key alt+h
  sleep 1
  xdotool key v
  for _ in $(seq 10); do
    sleep 0.5
    box=$(version_box box) && break 2
  done
  xdotool key Escape
  sleep 0.5
done
[ -n "$box" ] || fail "the version box did not open"
IFS='x+' read -r w h x y <<<"$box"
xdotool mousemove $((x + w - 31)) $((y - 30))
sleep 0.3
xdotool click 1
sleep 1.5
alive "after the version box's maximise"
moved=$(version_box box-maximised)
[ "${moved%%+*}" = "${box%%+*}" ] || fail "the version box changed: $box, then $moved"
xdotool key Return
sleep 1
version_box box-closed >/dev/null && fail "Enter did not close the version box"
alive "after the version box"
# End game from the menu; a key that comes before the menu is open is tried again.
for _ in 1 2 3; do
  xdotool key alt+g
  sleep 1
  xdotool key x
  for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null || break
  xdotool key Escape
  sleep 0.5
done
kill -0 "$game_pid" 2>/dev/null && fail "End game did not end the game"
asked=$(grep -c 'set_maximized()' "$work/game.log")
[ "$asked" -ge 4 ] || fail "the maximise was asked for $asked times, not 4 (a press missed)"
wait "$game_pid"
status=$?
[ "$status" -eq 0 ] || fail "the game exited with $status: $(grep -v '^\[' "$work/game.log" | tail -n 20)"
echo "started, played and survived the maximise under weston"
