#include "platform/qt/maximise_guard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace qtui {

namespace {
constexpr Qt::WindowStates kFilling = Qt::WindowMaximized | Qt::WindowFullScreen;
}

void MaximiseGuard::Watch(QWidget& window) {
  if (QGuiApplication::platformName() != QStringLiteral("wayland")) return;
  window.installEventFilter(new MaximiseGuard(&window));
}

bool MaximiseGuard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::WindowStateChange) return false;
  auto* window = static_cast<QWidget*>(watched);
  QWindow* handle = window->windowHandle();
  if (!handle || !(handle->windowStates() & kFilling)) return false;
  // Asked for by the frame's button, before the compositor has answered: the request is
  // taken back by giving the window a new surface, to which the answer never comes.
  handle->setWindowStates(handle->windowStates() & ~kFilling);
  QTimer::singleShot(0, window, [window] {
    const QPoint at = window->pos();
    window->hide();
    window->show();
    window->move(at);
  });
  return false;
}

}  // namespace qtui
