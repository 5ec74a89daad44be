#include "platform/qt/input_hold.h"

#include <QCoreApplication>
#include <QExposeEvent>
#include <QMouseEvent>
#include <QWindow>

namespace qtui {

namespace {
bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
      return true;
    default:
      return false;
  }
}

const QEvent::Type kDeliveryType = static_cast<QEvent::Type>(QEvent::registerEventType());

// What it takes to make the input again as it was made. Qt's mouse events all share
// one point with the mouse's current state, so a mouse event kept as it is (or copied)
// moves with every later one (two quick clicks on BET and START became two on START):
// a held click is made anew just before it is delivered.
std::function<std::unique_ptr<QEvent>()> Remake(const QEvent& event) {
  if (const auto* m = dynamic_cast<const QMouseEvent*>(&event)) {
    return [type = m->type(), local = m->position(), scene = m->scenePosition(),
            global = m->globalPosition(), button = m->button(), buttons = m->buttons(),
            modifiers = m->modifiers(), device = m->pointingDevice(), time = m->timestamp()] {
      auto copy = std::make_unique<QMouseEvent>(type, local, scene, global, button, buttons,
                                                modifiers, device);
      copy->setTimestamp(time);
      return copy;
    };
  }
  std::shared_ptr<const QEvent> kept(event.clone());
  return [kept] { return std::unique_ptr<QEvent>(kept->clone()); };
}
}  // namespace

// One held input on its way back to its window.
class InputHold::Delivery : public QEvent {
 public:
  explicit Delivery(Held held) : QEvent(kDeliveryType), held(std::move(held)) {}
  Held held;
};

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
  // grabs and popups included, for when it is delivered again.
  auto* window = qobject_cast<QWindow*>(receiver);
  if (!window || !hooks_.holding() || !hooks_.holds(window, *event)) return false;
  if (type == QEvent::ShortcutOverride) {
    // Claiming the key keeps it from firing a shortcut now; the key press that follows
    // is held, and delivered again it goes through the shortcuts then.
    event->accept();
    return true;
  }
  // An input held a second time (its delivery came during another wait) keeps the
  // moment it was first made.
  std::shared_ptr<const UsableControls> usable;
  if (!delivering_.empty() && delivering_.back().event == event) {
    usable = delivering_.back().usable;
  } else {
    usable = std::make_shared<const UsableControls>(hooks_.usable_now());
  }
  held_.push_back(Held{receiver, Remake(*event), std::move(usable)});
  return true;
}

void InputHold::Release() {
  std::vector<Held> held;
  held.swap(held_);
  for (Held& h : held) {
    if (h.receiver) QCoreApplication::postEvent(this, new Delivery(std::move(h)));
  }
}

bool InputHold::event(QEvent* event) {
  if (event->type() != kDeliveryType) return QObject::event(event);
  const Held& held = static_cast<Delivery*>(event)->held;
  if (!held.receiver) return true;
  const std::unique_ptr<QEvent> input = held.remake();
  delivering_.push_back(Delivering{input.get(), held.usable});
  QCoreApplication::sendEvent(held.receiver, input.get());
  delivering_.pop_back();
  return true;
}

}  // namespace qtui
