#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb, with room for a window scaled by 2),
# on Qt's X11 platform: what the window shows is then what the X server holds, as on a
# player's desktop.
#   on_x11.sh COMMAND [ARG]...
set -u
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (scripts/install-deps.sh test)"; exit 77; }
log=$(mktemp)
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 2560x1600x24 -nolisten tcp >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait 2>/dev/null; rm -f "$log"' EXIT
display=""
read -r -t 10 display <&"$fd" || { echo "Xvfb did not start: $(cat "$log")"; exit 1; }
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"
