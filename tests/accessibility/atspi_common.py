"""What the AT-SPI clients of this folder share: a transcript with the time since the
client started, a failure that ends the client, a wait that keeps the bus's events
flowing, and the game's application found on the desktop."""
import sys
import time

import pyatspi
from gi.repository import GLib

started = time.monotonic()
context = GLib.MainContext.default()


def say(text):
    print(f"{time.monotonic() - started:7.2f}  {text}", flush=True)


def fail(text):
    say(f"FAIL: {text}")
    sys.exit(1)


def pump(seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def wait_for(predicate, timeout, what, not_yet=()):
    """The predicate's first true result within timeout seconds; an exception of a type
    in not_yet counts as not yet true (an object still being made, say)."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            result = predicate()
        except not_yet:
            result = None
        if result:
            return result
        pump(0.05)
    fail(f"waited {timeout} s for {what}")


def children(obj):
    return [obj.getChildAtIndex(i) for i in range(obj.childCount)]


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((a for a in children(desktop) if a is not None and a.name == "zandorik"), None)
