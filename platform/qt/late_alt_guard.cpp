#include "platform/qt/late_alt_guard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

namespace qtui {

namespace {
bool IsAltKey(const QEvent* event) {
  const auto* key = static_cast<const QKeyEvent*>(event);
  return key->key() == Qt::Key_Alt || key->key() == Qt::Key_Meta;
}
}  // namespace

LateAltGuard::LateAltGuard() {
  QCoreApplication::instance()->installEventFilter(this);
}

LateAltGuard::~LateAltGuard() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool LateAltGuard::eventFilter(QObject* receiver, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
      if (qobject_cast<QMenu*>(receiver)) menu_shown_ = ++clock_;
      return false;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
      // The window system's own key events come as they happen (the shortcut check
      // sees them first); the bridge's copies are posted, not spontaneous.
      if (event->spontaneous() && IsAltKey(event)) alt_down_ = ++clock_;
      [[fallthrough]];
    case QEvent::KeyRelease:
      if (event->spontaneous() || !IsAltKey(event)) return false;
      if (!qobject_cast<QMenu*>(QApplication::activePopupWidget())) return false;
      // Alt went down before this menu came up: the copy is of the chord that opened it.
      return alt_down_ != 0 && alt_down_ < menu_shown_;
    default:
      return false;
  }
}

}  // namespace qtui
