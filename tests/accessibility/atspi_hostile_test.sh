#!/usr/bin/env bash
# Calls no screen reader needs, asked of the real program under Xvfb: cells outside the
# board, a text range far past the help's end, a press of a greyed button
# (atspi_hostile_client.py). Each must be answered at once and leave the game up.
# Exit 77 only when a tool is missing.
#
#   atspi_hostile_test.sh GAME DATA_DIR
set -u
game=$(realpath "$1")
data=$2
here=$(cd "$(dirname "$0")" && pwd)

skip() { echo "SKIP: $* (scripts/install-deps.sh test)"; exit 77; }

launcher=/usr/libexec/at-spi-bus-launcher
registryd=/usr/libexec/at-spi2-registryd
command -v Xvfb >/dev/null || skip "Xvfb is not installed"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"
[ -x "$launcher" ] && [ -x "$registryd" ] || skip "at-spi2-core is not installed"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"

if [ -z "${ZANDORIK_ATSPI_OWN_BUS:-}" ]; then
  export ZANDORIK_ATSPI_OWN_BUS=1
  exec dbus-run-session -- bash "$0" "$@"
fi

source "$here/../desktop/common.sh" "$game" "$data"
start_xvfb
for _ in $(seq 50); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done
"$registryd" >"$work/registry.log" 2>&1 &
pids+=($!)

/usr/bin/python3 "$here/atspi_hostile_client.py" "$game" "$work/game"
status=$?
if [ "$status" -ne 0 ]; then
  echo "--- game log"; tail -n 30 "$work/game/game.log"
  fail "the AT-SPI client failed"
fi
if grep -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work/game/game.log"; then
  fail "the sanitizers reported on the game"
fi
echo "PASS"
