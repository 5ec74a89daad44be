#include "platform/qt/input_hold.h"

#include <QCoreApplication>
#include <QExposeEvent>
#include <QWindow>

namespace qtui {

namespace {
bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
      return true;
    default:
      return false;
  }
}
}  // namespace

InputHold::InputHold(Hooks hooks) : hooks_(std::move(hooks)) {
  QCoreApplication::instance()->installEventFilter(this);
}

InputHold::~InputHold() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool InputHold::eventFilter(QObject* receiver, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Expose) {
    if (auto* window = qobject_cast<QWindow*>(receiver); window && window->isExposed()) {
      // The part the window system named (Qt would rather widgets repaint from their
      // paint events, which they also do).
      QT_WARNING_PUSH
      QT_WARNING_DISABLE_DEPRECATED
      const QRegion region = static_cast<QExposeEvent*>(event)->region();
      QT_WARNING_POP
      hooks_.exposed(window, region);
    }
    return false;
  }
  if (!IsUserInput(type)) return false;
  // Input reaches a top-level window first and is handed on from there to the widget
  // under the mouse or with the focus; taking it at the window keeps that hand-over,
  // grabs and popups included, for when it is posted again.
  auto* window = qobject_cast<QWindow*>(receiver);
  if (!window || !hooks_.holding() || !hooks_.is_game_window(window)) return false;
  if (type == QEvent::ShortcutOverride) {
    // Claiming the key keeps a menu's access key (Alt+G) from firing now; the key press
    // that follows is held, and posted again it goes through the shortcuts then.
    event->accept();
    return true;
  }
  held_.push_back(Held{receiver, std::unique_ptr<QEvent>(event->clone())});
  return true;
}

void InputHold::Release() {
  std::vector<Held> held;
  held.swap(held_);
  for (Held& h : held) {
    if (h.receiver) QCoreApplication::postEvent(h.receiver, h.event.release());
  }
}

}  // namespace qtui
