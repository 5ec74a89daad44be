#pragma once
// Keeps a window of fixed size alive when its frame's maximise button is pressed under
// a Wayland compositor. Qt draws the frame itself there, with a maximise button whatever
// the window asks for; the compositor would answer by configuring the window to fill the
// screen, and a window that keeps its own size instead is a protocol error that ends the
// program at once (at the window's next frame). So the answer is never drawn: the
// window gets a new surface, in its normal state, where it was, as soon as the request
// is made (or, for a maximise the compositor makes of its own accord, as soon as it
// reaches the window).

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

namespace qtui {

class MaximiseGuard : public QObject {
 public:
  // Watches `window` (a top-level widget of fixed size) on Wayland and returns the guard,
  // owned by the window; elsewhere the window system honours the fixed size, nothing is
  // done and the answer is null.
  static MaximiseGuard* Watch(QWidget& window);
  // Gives the window its new surface if a maximise was asked for and not yet taken
  // back. Called before the window paints a frame of its own accord: a frame painted
  // first would read the compositor's answer on the way and be the protocol error.
  void Settle();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit MaximiseGuard(QWidget& window);
  // Listens to the state requests of the window's current platform part.
  void Follow();

  QWidget& window_;
  QPointer<QWindow> followed_;
  bool take_back_due_ = false;
};

}  // namespace qtui
