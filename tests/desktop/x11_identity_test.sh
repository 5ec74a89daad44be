#!/usr/bin/env bash
# Under X11 the game window names the desktop entry (its class, for docks and task
# switchers, with StartupWMClass in the entry to match), carries the game's icon and
# keeps its title "Form1".
here=$(dirname "$0")
source "$here/common.sh"
command -v xdotool >/dev/null && command -v xprop >/dev/null ||
  fail "xdotool and xprop are needed (scripts/install-deps.sh test)"
start_xvfb
start_game QT_QPA_PLATFORM=xcb
find_x11_window
alive
class=$(xprop -id "$window" WM_CLASS)
[ "$class" = 'WM_CLASS(STRING) = "zandorik", "zandorik"' ] || fail "window class: $class"
grep -qx 'StartupWMClass=zandorik' "$here/../../packaging/zandorik.desktop" ||
  fail "the desktop entry does not name the window class"
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (' || fail "no window icon"
[ "$(xprop -id "$window" WM_NAME)" = 'WM_NAME(STRING) = "Form1"' ] || fail "title"
echo "window class, icon and title as expected"
