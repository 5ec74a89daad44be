#include "platform/qt/button_keys.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

#include "platform/qt/form_window.h"
#include "platform/qt/game_button.h"

namespace qtui {

bool HoldsTheKeyboard(const QWidget* focus) {
  if (!focus || dynamic_cast<const GameButton*>(focus)) return false;
  // After a command chosen from the menu by keys, the menu bar keeps the focus with no
  // title highlighted: the letters are the buttons' again then.
  if (const auto* bar = qobject_cast<const QMenuBar*>(focus)) return bar->activeAction();
  return true;
}

ButtonKeys::ButtonKeys(plat::TForm& form, FormWindowEvents& events, QWidget& window)
    : QObject(&window), form_(form), events_(events), window_(window) {
  window.installEventFilter(this);
}

bool ButtonKeys::eventFilter(QObject* watched, QEvent* event) {
  // A key comes to the window itself when no widget has the focus, and climbs up to it
  // from a focused button that does not take it.
  if (watched != &window_ || event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  if (key->key() < Qt::Key_A || key->key() > Qt::Key_Z) return false;
  if (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return false;
  plat::TBitBtn* button = form_.ButtonForKey(static_cast<char>('A' + (key->key() - Qt::Key_A)));
  if (!button) return false;
  // The menu bar in the keyboard's hands (after Alt) takes its own letters.
  if (HoldsTheKeyboard(window_.focusWidget())) return false;
  event->accept();
  // Held down, the key presses once, as Enter and Space do.
  if (!key->isAutoRepeat()) events_.ButtonClicked(*button);
  return true;
}

}  // namespace qtui
