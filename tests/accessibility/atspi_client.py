#!/usr/bin/python3
"""An AT-SPI client that plays one whole game of ZANDORIK through the accessibility tree
alone, as a screen reader's user would, and prints what it was told (the transcript).

New game; three lines bet; a spin, whose board, won lines and win it reads (then, until
a spin has won, a few more with MAXBET); Save; the score file replaced by one of a single
credit; Load; one line bet and a spin; GAME OVER announced; End game. A last credit's
spin loses 94 times in 100: when it wins, the client ends the game and plays the last
credit again in a program started anew (New game, Load, BET, START). Exits non-zero at
the first thing not as it should be.

    atspi_client.py GAME GAME_DIR     (the program, and its working directory with pts.dat)
"""
import os
import subprocess
import sys

import pyatspi
from gi.repository import GLib

from atspi_common import children, fail, find_app, pump, say, wait_for

SYMBOLS = {"cherry", "lemon", "watermelon", "plum", "BAR", "bell", "seven"}
# The cells of each pay line, 1..8, row by row.
PAY_LINES = [(3, 4, 5), (0, 1, 2), (6, 7, 8), (0, 3, 6), (1, 4, 7), (2, 5, 8), (0, 4, 8), (2, 4, 6)]

game_path, game_dir = sys.argv[1], sys.argv[2]
told = []  # (event type, role, name, value) of every change event from the game


def on_event(event):
    try:
        source = event.source
        if source.getApplication().name != "zandorik":
            return
        role = source.getRoleName()
        # The name the event carries: the object may have been renamed again meanwhile.
        name = event.any_data if isinstance(event.any_data, str) else source.name
    except Exception:  # an object gone meanwhile
        return
    value = None
    if event.type.endswith("accessible-value") or event.type.startswith("object:value-changed"):
        try:
            value = source.queryValue().currentValue
        except NotImplementedError:
            value = event.any_data
    told.append((event.type, role, name, value))
    say(f"told: {event.type} [{role}] {name!r}" + ("" if value is None else f" value {value:g}"))


pyatspi.Registry.registerEventListener(
    on_event, "object:property-change:accessible-name", "object:property-change:accessible-value",
    "object:value-changed")


def child(obj, role, name=None):
    for c in children(obj):
        # A counter's name carries its value after it ("SCORE 49").
        if c.getRoleName() == role and (name is None or c.name.split(" ")[0] == name):
            return c
    fail(f"no {role} {name or ''} under [{obj.getRoleName()}] {obj.name!r}")


def sensitive(obj):
    return obj.getState().contains(pyatspi.STATE_SENSITIVE)


def press(obj):
    say(f"press [{obj.getRoleName()}] {obj.name!r}")
    action = obj.queryAction()
    index = next((i for i in range(action.nActions)
                  if action.getName(i).lower() in ("press", "click", "toggle")), 0)
    try:
        action.doAction(index)
    except GLib.GError as e:
        # A menu command runs inside the call (Save and Load hold the game two seconds),
        # so its reply can come after the client has stopped waiting for it.
        if "reply" not in str(e):
            raise
        say("(the command's reply came late: it runs inside the call)")


def value(obj):
    return int(obj.queryValue().currentValue)


def messages_since(index):
    return [name for (kind, role, name, _) in told[index:]
            if role == "status bar" and kind.endswith("accessible-name")]


def wait_message(index, words, timeout):
    def found():
        for m in messages_since(index):
            if words in m:
                return m
        return None
    return wait_for(found, timeout, f"the message {words!r}")


def start_game():
    # English, so that the client's words are the game's; Qt's accessibility always on.
    # LC_ALL and LC_MESSAGES would choose before LANG (LC_ALL=C is Japanese): none of them.
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               SDL_AUDIODRIVER="dummy", LANG="en_US.UTF-8", LANGUAGE="en")
    for variable in ("LC_ALL", "LC_MESSAGES"):
        env.pop(variable, None)
    log = open(os.path.join(game_dir, "game.log"), "ab")
    say("start the game")
    return subprocess.Popen([game_path], cwd=game_dir, env=env, stdout=log, stderr=log)


class Window:
    """The game window's accessible objects."""

    def __init__(self):
        app = wait_for(find_app, 30, "the game on the accessibility bus")
        self.frame = frame = wait_for(
            lambda: next((c for c in children(app) if c.getRoleName() == "frame"), None), 30,
            "the game window")
        say(f"window: [{frame.getRoleName()}] {frame.name!r}")
        if frame.name != "ZANDORIK":
            fail("the window is not named ZANDORIK")
        client = child(frame, "filler")
        menu_bar = child(frame, "menu bar")
        game_menu = children(children(menu_bar)[0])[0]
        self.new_game, self.load, self.save, _, self.end_game = children(game_menu)[:5]
        self.buttons = {b.name: b for b in children(client) if b.getRoleName() == "push button"}
        if set(self.buttons) != {"MAXBET", "BET", "START"}:
            fail(f"buttons named {sorted(self.buttons)}")
        for name, b in self.buttons.items():
            if not b.description or not b.getState().contains(pyatspi.STATE_FOCUSABLE):
                fail(f"{name} has no description or cannot take the focus")
        self.score = child(client, "label", "SCORE")
        self.hi_score = child(client, "label", "HI-SCORE")
        self.board = board = child(client, "table")
        self.lines_bet = next(c for c in children(client) if c.name.startswith("Lines bet"))
        self.lines_won = next(c for c in children(client) if c.name.startswith("Lines won"))
        self.status = child(client, "status bar")
        self.table = board.queryTable()
        if (self.table.nRows, self.table.nColumns) != (3, 3):
            fail(f"the board is {self.table.nRows} by {self.table.nColumns}")

    def read_board(self):
        return [self.table.getAccessibleAt(r, c).name for r in range(3) for c in range(3)]

    def new_game_filled(self):
        say(f"choose {self.new_game.name!r}")
        mark = len(told)
        press(self.new_game)
        wait_for(lambda: value(self.score) == 50 and sensitive(self.buttons["BET"]), 30,
                 "SCORE 50")
        pump(0.5)
        tellings = [t for t in told[mark:] if t[2].split(" ")[0] == "SCORE" and t[3] is not None]
        if len(tellings) != 1:
            fail(f"SCORE told {len(tellings)} times during the starting count-out")
        say(f"SCORE {value(self.score)}, HI-SCORE {value(self.hi_score)}, {self.lines_bet.name}")

    def check_places(self):
        """The cells lie on the board, each where its picture is, apart from the others."""
        def box(obj):
            e = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return (e.x, e.y, e.width, e.height)
        board = box(self.board)
        cells = [box(self.table.getAccessibleAt(r, c)) for r in range(3) for c in range(3)]
        say(f"board at {board}, top left cell at {cells[0]}, status at {box(self.status)}")
        bx, by, bw, bh = board
        for x, y, width, height in cells:
            if (width, height) != (64, 64) or not (bx <= x and x + width <= bx + bw and
                                                   by <= y and y + height <= by + bh):
                fail(f"a cell at {(x, y, width, height)}, off the board at {board}")
        if len(set(cells)) != 9 or sorted(cells, key=lambda c: (c[1], c[0])) != cells:
            fail(f"the cells do not lie row by row: {cells}")

    def bet(self, lines):
        for n in range(1, lines + 1):
            press(self.buttons["BET"])
            wait_for(lambda: value(self.lines_bet) == n, 10, f"{n} lines bet")

    def spin(self, credits_before):
        """START; returns the credits won, once the win is counted in."""
        bet = value(self.lines_bet)
        mark = len(told)
        before = self.read_board()
        press(self.buttons["START"])
        pump(2)
        # The bet made just before may still be told (the game tells a moment once it has
        # been quiet a while); nothing of the spin is.
        if self.read_board() != before or [
                m for m in messages_since(mark) if not m.startswith("Lines bet")]:
            fail("the board was told while the reels rolled")
        end = wait_message(mark, "bottom row", 30)
        cells = self.read_board()
        say(f"board: {cells[0:3]} / {cells[3:6]} / {cells[6:9]}")
        say(f"{self.lines_won.name}")
        if not set(cells) <= SYMBOLS:
            fail(f"cells named {cells}")
        won = [] if self.lines_won.name.endswith("none") else [
            int(n) for n in self.lines_won.name.split(":")[1].split(",")]
        for n in won:
            a, b, c = PAY_LINES[n - 1]
            if not cells[a] == cells[b] == cells[c]:
                fail(f"line {n} is told won but shows {cells[a]}, {cells[b]}, {cells[c]}")
            if n > bet:
                fail(f"line {n} won with {bet} lines bet")
        if not won:
            if "No win." not in end:
                fail(f"no line won but the message says {end!r}")
            return 0
        word = "line" if len(won) == 1 else "lines"
        if f"{len(won)} {word} won, " not in end:
            fail(f"the win message does not say {len(won)} {word}: {end!r}")
        credits_won = int(end.split(" won, ")[1].split(" ")[0])
        wait_for(lambda: value(self.score) == credits_before + credits_won and
                 sensitive(self.buttons["START"]), 120, "the win counted in")
        say(f"SCORE {value(self.score)}, HI-SCORE {value(self.hi_score)}")
        return credits_won

    def load_one_credit(self):
        with open(os.path.join(game_dir, "pts.dat"), "wb") as f:
            f.write(bytes([1, 232]))
        say("pts.dat now holds 1 credit")
        mark = len(told)
        press(self.load)
        wait_message(mark, "Loading", 10)
        wait_for(lambda: value(self.score) == 1, 10, "SCORE 1 after the load")
        say(f"SCORE {value(self.score)}")
        pump(1)

    def end(self, process):
        press(self.end_game)
        try:
            process.wait(15)
        except subprocess.TimeoutExpired:
            fail("the game did not end with End game")
        say("the game has ended")


game = start_game()
w = Window()
for name, b in w.buttons.items():
    say(f"button {name!r}: {b.description}")
w.new_game_filled()
w.check_places()

# Three lines bet and a spin; until one has won, a few more on MAXBET.
w.bet(3)
wait_for(lambda: value(w.score) == 47, 10, "SCORE 47")
say(f"SCORE {value(w.score)}, {w.lines_bet.name}")
won = w.spin(47)
for _ in range(4):
    if won or value(w.score) < 8:
        break
    credits = value(w.score)
    press(w.buttons["MAXBET"])
    wait_for(lambda: value(w.lines_bet) == 8 and sensitive(w.buttons["START"]), 20, "8 lines bet")
    won = w.spin(credits - 8)

# Save.
mark = len(told)
press(w.save)
wait_message(mark, "Saving", 10)
wait_for(lambda: os.path.getsize(os.path.join(game_dir, "pts.dat")) > 2, 10, "the save")
pump(3)

# The last credit, until a spin on it loses.
for attempt in range(4):
    if attempt:
        w.end(game)
        game = start_game()
        w = Window()
        w.new_game_filled()
    w.load_one_credit()
    w.bet(1)
    mark = len(told)
    if w.spin(0) == 0:
        break
else:
    fail("four last credits in a row won")
over = wait_message(mark, "GAME OVER", 10)
say(f"announced: {over!r}")
if any(sensitive(b) for b in w.buttons.values()) or not sensitive(w.new_game):
    fail("after game over the buttons are not greyed or New game is not offered")
say(f"SCORE {value(w.score)}, HI-SCORE {value(w.hi_score)}, {w.lines_bet.name}, "
    f"New game offered: {sensitive(w.new_game)}")
w.end(game)
