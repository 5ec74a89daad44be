#pragma once
// What the game's own accessible objects (accessible_game.cpp, accessible_help_text.cpp)
// share: telling the desktop's accessibility of a change, showing a notification anew,
// and putting ours in the place of an interface the toolkit made before our factories
// could answer for the object.

#include <QAccessible>

class QObject;

namespace qtui {

// Marks the interfaces made by the game, to tell them from the toolkit's own.
struct OurAccessible {
  virtual ~OurAccessible() = default;
};

// Tells the accessibility of `type` for `iface`; nothing while no client listens.
void TellAccessibility(QAccessibleInterface* iface, QAccessible::Event type);
// The same for a widget (or any object with an interface).
void TellAccessibility(QObject* object, QAccessible::Event type);

// A notification with new words, shown anew: Orca speaks a notification as it shows (and
// keeps its text), while it drops name changes of what has not the focus.
void ShowNotification(QAccessibleInterface* notification);

// Drops the interface the toolkit made for `object` when it is not one of ours, so that
// the next query asks the factories again.
void RenewInterface(QObject* object);

}  // namespace qtui
