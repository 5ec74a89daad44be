#include "platform/qt/maximise_guard.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "platform/qt/window_system.h"

namespace qtui {

namespace {
constexpr Qt::WindowStates kFilling = Qt::WindowMaximized | Qt::WindowFullScreen;

// Gives `window` a new surface in its normal state, where it was: what the compositor
// answers to the old one is never drawn.
void TakeBack(QWidget& window) {
  const QPoint at = window.pos();
  window.hide();
  window.show();
  window.move(at);
}
}  // namespace

MaximiseGuard* MaximiseGuard::Watch(QWidget& window) {
  if (!OnWayland()) return nullptr;
  auto* guard = new MaximiseGuard(window);
  window.installEventFilter(guard);
  return guard;
}

MaximiseGuard::MaximiseGuard(QWidget& window) : QObject(&window), window_(window) {}

void MaximiseGuard::Follow() {
  QWindow* handle = window_.windowHandle();
  if (!handle || handle == followed_) return;
  followed_ = handle;
  // The frame's button asks for the new state itself: the window is told at once,
  // before the request has even left, and the compositor's answer is put after the
  // take-back in the event queue (the answer is only read once the request is out).
  connect(handle, &QWindow::windowStateChanged, this, [this](Qt::WindowState) {
    QWindow* now = window_.windowHandle();
    if (!now || !(now->windowStates() & kFilling)) return;
    now->setWindowStates(now->windowStates() & ~kFilling);
    // Not inside the frame's own mouse handling, which goes on after this.
    take_back_due_ = true;
    QMetaObject::invokeMethod(
        this, [this] { Settle(); }, Qt::QueuedConnection);
  });
}

void MaximiseGuard::Settle() {
  if (!take_back_due_) return;
  take_back_due_ = false;
  TakeBack(window_);
}

bool MaximiseGuard::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_) return false;
  // The window's platform part is made when it is first shown, and anew when its flags
  // change.
  if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange) Follow();
  if (event->type() != QEvent::WindowStateChange) return false;
  QWindow* handle = window_.windowHandle();
  if (!handle || !(handle->windowStates() & kFilling)) return false;
  // A filling state the compositor gave of its own accord (its own key for it) has just
  // been acknowledged, and the window's next frame at its own size would be a protocol
  // error (a spin draws one every few milliseconds): the take-back comes at once.
  handle->setWindowStates(handle->windowStates() & ~kFilling);
  TakeBack(window_);
  return false;
}

}  // namespace qtui
