#!/usr/bin/env bash
# The installed launcher with the real game on an X server of its own, as a player meets
# them: where the game folder cannot be made (no home folder, a read-only folder) the game
# opens its error box first and then its window; several starts at once on an empty home
# each open a window.
# Usage: launcher_on_desktop_test.sh BUILD_DIR
set -uo pipefail
build="$1"
scratch=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[$i]}" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || {
  echo "Xvfb or xdotool is missing (scripts/install-deps.sh test)"
  exit 77
}
prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "install"
chmod -R a+rX "$scratch"
mkdir -p "$scratch/run" && chmod 700 "$scratch/run"
export XDG_RUNTIME_DIR="$scratch/run" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# -noreset: the server would reset as its last client leaves (a game killed, an xdotool
# done), refusing the next start's connection meanwhile.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x800x24 -noreset -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 n <&"$fd" || fail "Xvfb did not start"
export DISPLAY=":$n"

# Windows named exactly $1 (the error box is titled after the program, the game's "Form1").
windows() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
wait_for() {  # name, how many, seconds
  for _ in $(seq $(($3 * 10))); do
    [ "$(windows "$1")" -ge "$2" ] && return 0
    sleep 0.1
  done
  return 1
}
games_end() {
  for pid in "$@"; do kill "$pid" 2>/dev/null; done
  for pid in "$@"; do wait "$pid" 2>/dev/null; done
}

as_player=()  # root would be let through by any folder's mode
if [ "$(id -u)" -eq 0 ]; then as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
mkdir -p "$scratch/read-only/zandorik" && chmod 555 "$scratch/read-only/zandorik"

# The error box says why, then the game's window opens once it is closed.
for setting in "-u HOME" "XDG_DATA_HOME=$scratch/read-only"; do
  # shellcheck disable=SC2086
  env -u XDG_DATA_HOME $setting "${as_player[@]}" "$prefix/bin/zandorik" 2>"$scratch/stderr" &
  pid=$!
  pids+=("$pid")
  wait_for zandorik 1 20 || fail "$setting: no error box ($(cat "$scratch/stderr"))"
  [ "$(windows Form1)" -eq 0 ] || fail "$setting: the window came before the error box"
  [ -n "${SCREENSHOTS:-}" ] && import -window root "$SCREENSHOTS/box-${setting%%=*}.png"
  box=$(xdotool search --onlyvisible --name "^zandorik$" | head -n 1)
  xdotool windowfocus --sync "$box" key Return || fail "$setting: no key to the box"
  wait_for Form1 1 20 || fail "$setting: the game's window did not open after the box"
  games_end "$pid"
done

# Starts at once on an empty home all open their window.
for n in 2 4 8; do
  export HOME="$scratch/home-$n"
  mkdir -p "$HOME"
  started=()
  for _ in $(seq "$n"); do
    env -u XDG_DATA_HOME "$prefix/bin/zandorik" 2>>"$scratch/stderr-$n" &
    started+=($!)
    pids+=($!)
  done
  wait_for Form1 "$n" 60 || fail "$n at once: $(windows Form1) windows ($(cat "$scratch/stderr-$n"))"
  for pid in "${started[@]}"; do kill -0 "$pid" 2>/dev/null || fail "$n at once: a start ended"; done
  [ "$(windows zandorik)" -eq 0 ] || fail "$n at once: an error box"
  games_end "${started[@]}"
done
echo "launcher on the desktop: ok"
