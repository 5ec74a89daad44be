#pragma once
// The letter keys of a window's buttons (`plat::TBitBtn::ShortcutKey`): a letter alone
// presses its button wherever the keyboard's focus is in the window, on a button or on
// none, without moving the focus. The press goes the way a click goes (the backend
// judges it against the button as it was when the key was made, and runs it through the
// dispatcher). Ctrl, Alt and Meta combinations, and letters typed to the menu bar while
// it has the keyboard, are not the buttons'.

#include <QObject>

#include "platform/controls.h"

class QWidget;

namespace qtui {

class FormWindowEvents;

// Whether `focus`, the window's focus widget, takes the keyboard for itself rather than
// leaving it to the buttons: the menu bar while a menu title is highlighted (after Alt).
// A menu bar left with the focus once its menu has done its command (Qt leaves it there
// when no widget had the focus before Alt) does not hold it, and neither does a button.
bool HoldsTheKeyboard(const QWidget* focus);

class ButtonKeys : public QObject {
 public:
  // Watches `window`, the form's top-level widget, which owns it.
  ButtonKeys(plat::TForm& form, FormWindowEvents& events, QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  plat::TForm& form_;
  FormWindowEvents& events_;
  QWidget& window_;
};

}  // namespace qtui
