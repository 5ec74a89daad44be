#pragma once
// Holding user input while the game is busy. A handler (a spin, a notice, a sound played
// to its end) keeps the game from seeing any click or key, as the old busy loops did;
// yet the event loop must run meanwhile, to answer the window system and keep the
// screen up to date. So user input for the game's windows is taken out at the window,
// before Qt hands it to a widget, and posted again, in its order, once the handler has
// ended.
//
// The same application-wide filter reports the window system's exposures, so that the
// screen is brought up to date from the surface before Qt repaints the exposed part.

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <functional>
#include <memory>
#include <vector>

class QWindow;

namespace qtui {

class InputHold : public QObject {
 public:
  struct Hooks {
    std::function<bool()> holding;                          // the game is busy now
    std::function<bool(QWindow*)> is_game_window;           // input to it is held
    std::function<void(QWindow*, const QRegion&)> exposed;  // window-local region
  };
  explicit InputHold(Hooks hooks);
  ~InputHold() override;

  // Posts what was held, in the order it came.
  void Release();
  bool HoldsAny() const { return !held_.empty(); }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  struct Held {
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
  };
  Hooks hooks_;
  std::vector<Held> held_;
};

}  // namespace qtui
