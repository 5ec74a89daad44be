#include "platform/qt/game_button.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace qtui {

void GameButton::paintEvent(QPaintEvent* event) {
  if (!usable_) {
    // As the style draws a disabled button, with no focus shown.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state &= ~(QStyle::State_Enabled | QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.palette.setCurrentColorGroup(QPalette::Disabled);
    painter.drawControl(QStyle::CE_PushButton, option);
    return;
  }
  QPushButton::paintEvent(event);
  if (!RingShows()) return;
  // Along the button's own edge, where it meets the window.
  QPainter painter(this);
  const QColor ring = QColor::fromRgba(kFocusRing);
  const int w = width(), h = height(), t = kFocusRingWidth;
  painter.fillRect(0, 0, w, t, ring);
  painter.fillRect(0, h - t, w, t, ring);
  painter.fillRect(0, t, t, h - 2 * t, ring);
  painter.fillRect(w - t, t, t, h - 2 * t, ring);
}

bool GameButton::RingShows() const {
  const QWidget* top = window();
  // A greyed button keeps the focus but presses nothing: no ring then.
  if (!usable_ || top->focusWidget() != this) return false;
  // Mended: the ring shows from the moment the board is up, not only once Tab has moved
  // the focus, so the first Tab goes on from the button that visibly has it.
  // It marks the button the keyboard presses: not while a box or the help window of the
  // game has the keyboard, but still while another program's window has it.
  const QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != top) return false;
  const QWidget* active = QApplication::activeWindow();
  return !active || active == top;
}

void GameButton::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) update();
}

void GameButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!usable_ && (enter || event->key() == Qt::Key_Space || event->key() == Qt::Key_Select)) {
    event->accept();  // a greyed button presses nothing
    return;
  }
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    // Held down, Enter presses once, as Space does.
    if (!event->isAutoRepeat()) click();
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void GameButton::focusInEvent(QFocusEvent* event) {
  QPushButton::focusInEvent(event);
  const Qt::FocusReason reason = event->reason();
  const bool by_player = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                         reason == Qt::MouseFocusReason;
  if (by_player && on_focus_by_player) on_focus_by_player();
}

bool GameButton::hitButton(const QPoint& pos) const {
  return usable_ && QPushButton::hitButton(pos);
}

void GameButton::SetUsable(bool usable) {
  if (usable == usable_) return;
  usable_ = usable;
  // Tab passes a greyed button by; the focus it has stays.
  if (!usable) usable_policy_ = focusPolicy();
  setFocusPolicy(usable ? usable_policy_ : Qt::NoFocus);
  if (!usable) setDown(false);
  update();
  if (QAccessible::isActive()) {
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
  }
}

QString GameButton::KeyTip(const QString& does, char letter) {
  const QString key = QChar::fromLatin1(letter);
  if (does.isEmpty()) return QCoreApplication::translate("GameButton", "Key %1").arg(key);
  //: %1 says what the button does; %2 is its key, which presses it from anywhere in the
  //: game window.
  return QCoreApplication::translate("GameButton", "%1 (key %2)").arg(does, key);
}

bool GameButton::event(QEvent* event) {
  // The tip says what the button does (its accessible description, given by whoever
  // describes the game) before its key, as it is when the tip is asked for.
  if (event->type() == QEvent::ToolTip && key_) setToolTip(KeyTip(accessibleDescription(), key_));
  return QPushButton::event(event);
}

void GameButton::ShowKey(char letter) {
  if (letter == key_) return;
  key_ = letter;
  setToolTip(letter ? KeyTip(accessibleDescription(), letter) : QString());
}

}  // namespace qtui
