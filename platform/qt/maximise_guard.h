#pragma once
// Keeps a window of fixed size alive when its frame's maximise button is pressed under
// a Wayland compositor. Qt draws the frame itself there, with a maximise button whatever
// the window asks for; the compositor would answer by configuring the window to fill the
// screen, and a window that keeps its own size instead is a protocol error that ends the
// program at once. So the request is taken back before the answer comes: the window
// gets a new surface, in its normal state, where it was.

#include <QObject>

class QWidget;

namespace qtui {

class MaximiseGuard : public QObject {
 public:
  // Watches `window` (a top-level widget of fixed size) on Wayland; elsewhere the window
  // system honours the fixed size and nothing is done.
  static void Watch(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using QObject::QObject;
};

}  // namespace qtui
