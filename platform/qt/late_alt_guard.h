#pragma once
// Keeps a late copy of the Alt key from closing the menu that Alt opened.
//
// While a screen reader listens, Qt's accessibility bridge holds every key press and
// release until the reader has said whether it wants the key, then delivers a copy of
// it (or, when the reader is slow to answer, copies of all it holds). The shortcut check
// does not wait: Alt+G opens the Game menu the moment G goes down, and the Alt press
// that began the chord can arrive after the menu is open. An open menu takes Alt as
// "leave the menus", so the menu closed again at once and the player's next key went to
// the game window. A copy of Alt that went down before the open menu came up is stale:
// its part in the chord is done, and this filter drops it.

#include <QObject>

namespace qtui {

class LateAltGuard final : public QObject {
 public:
  // Watches the application's events from now until it is destroyed.
  LateAltGuard();
  ~LateAltGuard() override;
  LateAltGuard(const LateAltGuard&) = delete;
  LateAltGuard& operator=(const LateAltGuard&) = delete;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  // Counts the events that matter, in the order they really happened.
  unsigned long long clock_ = 0;
  unsigned long long alt_down_ = 0;    // when Alt last really went down
  unsigned long long menu_shown_ = 0;  // when the open menu came up
};

}  // namespace qtui
