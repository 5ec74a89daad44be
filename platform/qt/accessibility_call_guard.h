#pragma once
// A check in front of Qt's own answers to the desktop's accessibility calls (AT-SPI on
// the accessibility bus). Qt answers some calls without looking at their arguments: a
// table cell asked for outside the table ends the program, a text range that runs to
// the largest offset keeps the user-interface thread busy for good, a call that lacks
// its arguments reads past them, and a press of a greyed button is refused as if the
// object did not exist. Those calls are answered here instead, at once: a cell outside
// the table, an argument missing or a greyed button gets an error that says so; a text
// range is clamped to the text. Every other call goes on to Qt unchanged.

namespace qtui {

// Puts the check in place as soon as Qt connects to the accessibility bus (at once if
// it already has). Safe to call more than once; without a bus it does nothing.
void GuardAccessibilityCalls();

}  // namespace qtui
