#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb, with room for a window scaled by 2),
# on Qt's X11 platform: what the window shows is then what the X server holds, as on a
# player's desktop. With ZANDORIK_XFT_DPI set, the server's resources give that Xft.dpi
# (the desktop's scale, as desktops set it for X11 programs).
#   on_x11.sh COMMAND [ARG]...
set -u
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (scripts/install-deps.sh test)"; exit 77; }
log=$(mktemp)
exec {fd}<> <(:)
# -noreset: the resources set below stay when their setter disconnects.
Xvfb -displayfd "$fd" -screen 0 2560x1600x24 -noreset -nolisten tcp >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait 2>/dev/null; rm -f "$log"' EXIT
display=""
read -r -t 10 display <&"$fd" || { echo "Xvfb did not start: $(cat "$log")"; exit 1; }
if [ -n "${ZANDORIK_XFT_DPI:-}" ]; then
  command -v xprop >/dev/null || { echo "xprop is not installed (scripts/install-deps.sh test)"; exit 77; }
  xprop -display ":$display" -root -f RESOURCE_MANAGER 8s \
    -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$ZANDORIK_XFT_DPI")" || exit 1
fi
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"
