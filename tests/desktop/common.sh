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

# Starts Xvfb on a free display and sets DISPLAY.
start_xvfb() {
  command -v Xvfb >/dev/null || fail "Xvfb is not installed (scripts/install-deps.sh test)"
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  local n=""
  read -r -t 10 n <&"$fd" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$n"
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
  window=$(xdotool search --sync --onlyvisible --name '^Form1$' 2>/dev/null | head -1)
  [ -n "$window" ] || fail "no window"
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
