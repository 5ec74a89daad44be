#pragma once
// The game window's menu bar holds the keyboard only while one of its menus is open.
// Alt+G and Alt+H open their menus, the arrows go from one menu to the next and Escape,
// Alt or a click elsewhere closes the menu, as ever; but a menu closed, or Alt pressed
// alone, leaves no menu bar in charge of the keys with no title highlighted: B, M, S,
// Space and Enter are the buttons' again at once.

#include <QString>

class QMenu;
class QMenuBar;

namespace qtui {

// A menu item's caption as a title reads it: without its access letter, whether marked
// in the Japanese way at its end ("ZANDORIK99ﾍﾙﾌﾟ(&H)") or in the word ("ZANDORIK99
// &Help"); "&&" stands for "&".
QString WithoutAccessLetter(const QString& caption);

// Gives `bar` its way with the keys (the bar keeps what it is given: it owns it).
void KeepMenuBarToItsOpenMenus(QMenuBar& bar);

// When `menu` closes and no other menu opens, a screen reader is told that the keyboard
// is back where it was (the button it was on): the toolkit keeps that widget's focus
// through a menu without saying so, and a reader would go on thinking itself in the
// menu, answering "where am I" with the item last chosen.
void TellFocusBackWhenClosed(QMenu& menu);

}  // namespace qtui
