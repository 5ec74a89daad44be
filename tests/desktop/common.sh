# Shared by the desktop tests: a scratch folder with the game's data, a display of our
# own, and the cleanup of everything started.
set -u
game=$1
data=$2
work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[$i]}" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
mkdir -p "$work/game" "$work/run"
chmod 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run
cp "$data"/* "$work/game/"

# Starts Xvfb on a free display (of the size given, else 1280x800) and sets DISPLAY; it
# does not reset as its last client leaves, which would refuse the next connection.
start_xvfb() {
  command -v Xvfb >/dev/null || fail "Xvfb is not installed (scripts/install-deps.sh test)"
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 "${1:-1280x800}x24" -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  local n=""
  read -r -t 10 n <&"$fd" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$n"
}

# Starts icewm, as a player's desktop has a window manager, and waits until it manages
# the screen; exits 77 (skipped) where it is not installed.
start_icewm() {
  command -v icewm >/dev/null || { echo "icewm is not installed (scripts/install-deps.sh test)"; exit 77; }
  icewm >"$work/icewm.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  fail "icewm did not start: $(cat "$work/icewm.log")"
}

# Starts the game in its folder with the given environment; its pid in $game_pid.
start_game() {
  (cd "$work/game" && exec env SDL_AUDIODRIVER=dummy "$@" "$game") >"$work/game.log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
}

alive() {
  kill -0 "$game_pid" 2>/dev/null ||
    fail "the game ended (${1:-}): $(grep -v '^\[' "$work/game.log" | tail -n 20)"
}

# The game's window under X11 in $window, once it shows.
find_x11_window() {
  # A search ends empty-handed when a window it looks at goes away meanwhile (a game
  # just ended): it is tried again.
  for _ in 1 2 3; do
    window=$(xdotool search --sync --onlyvisible --name '^Form1$' 2>/dev/null | head -1)
    [ -n "$window" ] && return 0
    sleep 0.5
  done
  fail "no window"
}

# Chooses New game by its keys until the check given (a command) holds, with Escape
# between tries: a busy machine may still be in the intro, where New game is not yet
# offered. Fails when ten tries do not do it.
choose_new_game() {
  for _ in $(seq 10); do
    xdotool key alt+g
    sleep 0.5
    xdotool key n
    sleep 1.5
    alive "after New game"
    "$@" && return 0
    xdotool key Escape
  done
  return 1
}

# The whole scale the game draws at (1 unless the test sets it).
scale=1

# The window is as tall as a game's once New game has started.
game_started() {
  [ "$(xdotool getwindowgeometry --shell "$window" | grep HEIGHT)" = HEIGHT=$((440 * scale)) ]
}

# Which button the yellow focus ring is on (MAXBET, BET, START or none), from the
# window's picture: the buttons' left edges lie in column 472 of the client area, their
# tops at 216, 264 and 312 below the menu bar (all times the scale).
ring() {
  import -window "$window" "$work/ring.png"
  local row
  row=$(convert "$work/ring.png" -crop 1x$((460 * scale))+$((472 * scale))+0 +repage txt:- |
    grep -n '#FFD400' | head -1 | cut -d: -f1)
  [ -n "$row" ] || { echo none; return; }
  local y=$((row - 2)) b
  for b in MAXBET:216 BET:264 START:312; do
    local below=$((y - ${b#*:} * scale))
    if [ "$below" -ge $((10 * scale)) ] && [ "$below" -le $((40 * scale)) ]; then
      echo "${b%%:*}"
      return
    fi
  done
  echo "row $y"
}

# Waits up to $2 half seconds for the ring to be on $1.
ring_comes_to() {
  for _ in $(seq "$2"); do
    [ "$(ring)" = "$1" ] && return 0
    sleep 0.5
  done
  return 1
}

# Save from the menu, then the credits it wrote (the whole value after "ZDK1").
saved_credits() {
  local before
  # Save puts a new file in the old one's place.
  before=$(stat -c %i "$work/game/pts.dat")
  xdotool key alt+g
  sleep 0.5
  xdotool key s
  for _ in $(seq 20); do
    sleep 0.5
    [ "$(od -An -c -j2 -N4 "$work/game/pts.dat" | tr -d ' ')" = ZDK1 ] &&
      [ "$(stat -c %i "$work/game/pts.dat")" != "$before" ] && break
  done
  sleep 0.3
  od -An -tu4 -j6 -N4 "$work/game/pts.dat" | tr -d ' '
}
