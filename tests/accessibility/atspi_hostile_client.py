#!/usr/bin/python3
"""An AT-SPI client that asks the real game what no screen reader should need to ask:
table cells outside the board, a text range far past the help text's end, and a press
of a greyed button. Each call must be answered (an error or an empty answer will do)
within a few seconds, and the game must live on after it. Exits non-zero at the first
call that is not answered so or that ends the game.

    atspi_hostile_client.py GAME GAME_DIR
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

import atspi_common
from atspi_common import children, fail, find_app, pump, say

game_path, game_dir = sys.argv[1], sys.argv[2]
# A reply that takes longer than this is a freeze: no call here needs more than a moment.
pyatspi.setTimeout(5000, 15000)


def wait_for(predicate, timeout, what):
    # An object still being made answers with an error for a moment.
    return atspi_common.wait_for(predicate, timeout, what, not_yet=(GLib.GError,))


def find(obj, predicate, depth=8):
    if predicate(obj):
        return obj
    if depth == 0:
        return None
    for c in children(obj):
        if c is None:
            continue
        found = find(c, predicate, depth - 1)
        if found is not None:
            return found
    return None


env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
           SDL_AUDIODRIVER="dummy", LANG="en_US.UTF-8", LANGUAGE="en")
for variable in ("LC_ALL", "LC_MESSAGES"):
    env.pop(variable, None)
log = open(os.path.join(game_dir, "game.log"), "ab")
game = subprocess.Popen([game_path], cwd=game_dir, env=env, stdout=log, stderr=log)


def alive(after):
    pump(0.3)
    if game.poll() is not None:
        fail(f"the game ended with {game.returncode} after {after}")


def ask(what, call):
    """Makes one call; it may be refused, but must be answered quickly and leave the game up."""
    begun = time.monotonic()
    try:
        answer = repr(call())
    except (GLib.GError, GLib.Error) as e:
        if "Timeout" in str(e) or "NoReply" in str(e) or "did not receive a reply" in str(e):
            fail(f"{what}: no answer ({e})")
        answer = f"refused: {e.message}"
    except (NotImplementedError, LookupError) as e:
        answer = f"refused: {e!r}"
    took = time.monotonic() - begun
    say(f"{what} -> {answer} ({took:.2f} s)")
    alive(what)
    return answer


app = wait_for(find_app, 30, "the game on the accessibility bus")
frame = wait_for(lambda: next((c for c in children(app) if c.getRoleName() == "frame"), None),
                 30, "the game window")
client = next(c for c in children(frame) if c.getRoleName() == "filler")
board = next(c for c in children(client) if c.getRoleName() == "table")
table = board.queryTable()
say(f"board {table.nRows} by {table.nColumns}")

for what, call in [
        ("GetRowExtentAt(9, 9)", lambda: table.getRowExtentAt(9, 9)),
        ("GetColumnExtentAt(-1, -1)", lambda: table.getColumnExtentAt(-1, -1)),
        ("IsSelected(99, 99)", lambda: table.isSelected(99, 99)),
        ("GetRowColumnExtentsAtIndex(100)", lambda: table.getRowColumnExtentsAtIndex(100)),
        ("GetRowColumnExtentsAtIndex(-4)", lambda: table.getRowColumnExtentsAtIndex(-4)),
        ("GetRowHeader(7)", lambda: table.getRowHeader(7)),
        ("GetColumnHeader(-2)", lambda: table.getColumnHeader(-2)),
        ("GetIndexAt(3, 0)", lambda: table.getIndexAt(3, 0)),
        ("GetAccessibleAt(0, 3)", lambda: table.getAccessibleAt(0, 3)),
]:
    ask(what, call)
# Calls without the arguments they take, straight on the accessibility bus.
address = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                          "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                         capture_output=True, text=True, check=True).stdout.strip()
bus = Gio.DBusConnection.new_for_address_sync(
    address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
    Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)


def bare(obj, interface, method):
    return lambda: bus.call_sync(obj.app.bus_name, obj.path, interface, method, None, None,
                                 Gio.DBusCallFlags.NONE, 5000, None)


for interface, method in [("org.a11y.atspi.Table", "GetRowExtentAt"),
                          ("org.a11y.atspi.Table", "GetRowColumnExtentsAtIndex"),
                          ("org.a11y.atspi.Component", "GetExtents"),
                          ("org.a11y.atspi.Accessible", "GetChildAtIndex")]:
    ask(f"{interface.split('.')[-1]}.{method} without its arguments", bare(board, interface, method))

# In range, the answers are the board's own.
if table.getRowExtentAt(2, 2) != 1 or table.getRowColumnExtentsAtIndex(8)[0:3] != (True, 2, 2):
    fail("the board's own cells are not answered as before")

# The help window's text, far past its end.
menu_bar = next(c for c in children(frame) if c.getRoleName() == "menu bar")
help_menu = children(children(menu_bar)[1])[0]
contents = next(c for c in children(help_menu)
                if c.getRoleName() == "menu item" and "ZANDORIK" in c.name)
say(f"choose {contents.name!r}")
contents.queryAction().doAction(0)


def long_text(obj):
    try:
        return obj.queryText().characterCount > 100
    except NotImplementedError:
        return False


help_text = wait_for(lambda: find(find_app(), long_text), 30, "the help text")
text = help_text.queryText()
count = text.characterCount
say(f"help text of {count} characters")
for what, start, end in [("0 to 2147483647", 0, 2147483647), ("-5 to 2147483647", -5, 2147483647),
                         ("past the end", count + 10, count + 3_000_000),
                         ("2147483600 to 2147483647", 2147483600, 2147483647)]:
    ask(f"GetRangeExtents({what})",
        lambda: tuple(text.getRangeExtents(start, end, pyatspi.DESKTOP_COORDS)))
whole = tuple(text.getRangeExtents(0, count, pyatspi.DESKTOP_COORDS))
if whole[2] <= 0 or whole[3] <= 0:
    fail(f"the whole help text's range has no extent: {whole}")
say(f"the whole text's extents: {whole}")

# A press of START while it is greyed: during a spin.
buttons = {b.name: b for b in children(client) if b.getRoleName() == "push button"}
score = next(c for c in children(client) if c.getRoleName() == "label" and c.name.split(" ")[0] == "SCORE")
game_menu = children(children(menu_bar)[0])[0]
children(game_menu)[0].queryAction().doAction(0)  # New game
wait_for(lambda: score.queryValue().currentValue == 50 and
         buttons["BET"].getState().contains(pyatspi.STATE_SENSITIVE), 30, "SCORE 50")
buttons["BET"].queryAction().doAction(0)
wait_for(lambda: score.queryValue().currentValue == 49, 10, "the bet taken")
buttons["START"].queryAction().doAction(0)
wait_for(lambda: not buttons["START"].getState().contains(pyatspi.STATE_SENSITIVE), 5,
         "START greyed by its spin")
answer = ask("START's DoAction(0) during its spin",
             lambda: buttons["START"].queryAction().doAction(0))
if "No such object" in answer or not answer.startswith("refused") or "grey" not in answer:
    fail(f"the greyed START's refusal does not say why: {answer}")

game.terminate()
game.wait(10)
say("PASS")
