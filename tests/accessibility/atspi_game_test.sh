#!/usr/bin/env bash
# A screen reader's view of one whole game: the real program under Xvfb with Qt's
# accessibility on, an AT-SPI bus and registry of the test's own on its own session bus,
# and the AT-SPI client atspi_client.py, which plays the game through the accessibility
# tree alone and reads it back. Exit 77 only when a tool is missing. CLIENT, when given,
# is another client of this folder to run the same way (atspi_hostile_client.py).
#
#   atspi_game_test.sh GAME DATA_DIR [CLIENT]
set -u
game=$(realpath "$1")
data=$2
here=$(cd "$(dirname "$0")" && pwd)
client=${3:-atspi_client.py}

skip() { echo "SKIP: $* (scripts/install-deps.sh test)"; exit 77; }

launcher=/usr/libexec/at-spi-bus-launcher
registryd=/usr/libexec/at-spi2-registryd
command -v Xvfb >/dev/null || skip "Xvfb is not installed"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"
[ -x "$launcher" ] && [ -x "$registryd" ] || skip "at-spi2-core is not installed"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"

# On a session bus of our own, so that nothing of the desktop's is read or disturbed.
if [ -z "${ZANDORIK_ATSPI_OWN_BUS:-}" ]; then
  export ZANDORIK_ATSPI_OWN_BUS=1
  exec dbus-run-session -- bash "$0" "$@"
fi

# The scratch game folder, the cleanup and the display, as the desktop tests have them.
source "$here/../desktop/common.sh" "$game" "$data"
start_xvfb

# The session bus starts the accessibility bus (at-spi-bus-launcher) when first asked.
for _ in $(seq 50); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done
"$registryd" >"$work/registry.log" 2>&1 &
pids+=($!)

# The client starts the game itself, as often as it needs.
/usr/bin/python3 "$here/$client" "$game" "$work/game" | tee "$work/transcript.txt"
status=${PIPESTATUS[0]}
if [ -n "${ZANDORIK_ATSPI_TRANSCRIPT:-}" ]; then cp "$work/transcript.txt" "$ZANDORIK_ATSPI_TRANSCRIPT"; fi
if [ "$status" -ne 0 ]; then
  echo "--- game log"; tail -n 30 "$work/game/game.log"
  fail "the AT-SPI client failed"
fi
# A sanitized build reports on the game's stderr; the game's own exit code is not the client's.
if grep -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work/game/game.log"; then
  fail "the sanitizers reported on the game"
fi
echo "PASS"
