#pragma once
// Holding user input while the game is busy. A handler (a spin, a notice, a sound played
// to its end) keeps the game from seeing any click or key, as the old busy loops did;
// yet the event loop must run meanwhile, to answer the window system and keep the
// screen up to date. So user input for the game's windows is taken out at the window,
// before Qt hands it to a widget, and delivered again, in its order, once the handler
// has ended. (The backend decides what is held: the menus answer meanwhile.)
//
// A held input carries the state of the game's controls at the moment it was made: a
// click or key that reaches a button or menu item later is judged against the control
// as it was then (a click on START greyed by a spin must not play a spin afterwards).
//
// The same application-wide filter reports the window system's exposures, so that the
// screen is brought up to date from the surface before Qt repaints the exposed part.

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "platform/controls.h"

class QWindow;

namespace qtui {

// The game's buttons and menu items that could be used at one moment.
struct UsableControls {
  std::set<const plat::TBitBtn*> buttons;
  std::set<const plat::TMenuItem*> items;
  bool Usable(const plat::TBitBtn& b) const { return buttons.count(&b) > 0; }
  bool Usable(const plat::TMenuItem& i) const { return items.count(&i) > 0; }
};

class InputHold : public QObject {
 public:
  struct Hooks {
    std::function<bool()> holding;                          // the game is busy now
    std::function<bool(QWindow*, const QEvent&)> holds;     // this input is held then
    std::function<void(QWindow*, const QRegion&)> exposed;  // window-local region
    std::function<UsableControls()> usable_now;             // the controls as they are
  };
  explicit InputHold(Hooks hooks);
  ~InputHold() override;

  // Delivers what was held, in the order it came, from the event loop.
  void Release();
  // Forgets what was held.
  void Drop() { held_.clear(); }
  bool HoldsAny() const { return !held_.empty(); }

  // While a held input is being delivered: the controls as they were when it was made.
  // Null for input delivered as it comes.
  const UsableControls* UsableWhenMade() const {
    return delivering_.empty() ? nullptr : delivering_.back().usable.get();
  }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Held {
    QPointer<QObject> receiver;
    std::function<std::unique_ptr<QEvent>()> remake;
    std::shared_ptr<const UsableControls> usable;
  };
  struct Delivering {
    const QEvent* event;
    std::shared_ptr<const UsableControls> usable;
  };
  class Delivery;

  Hooks hooks_;
  std::vector<Held> held_;
  std::vector<Delivering> delivering_;  // innermost last
};

}  // namespace qtui
