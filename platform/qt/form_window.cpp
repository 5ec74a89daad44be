#include "platform/qt/form_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "platform/qt/accessible_common.h"
#include "platform/qt/button_keys.h"
#include "platform/qt/design_texts.h"
#include "platform/qt/fonts.h"
#include "platform/qt/game_button.h"
#include "platform/qt/maximise_guard.h"
#include "platform/qt/menu_bar_keys.h"
#include "platform/qt/x11_shared_surface.h"

namespace qtui {

namespace {

// A caption bar with only a close box, and a size the player cannot change.
constexpr Qt::WindowFlags kCloseBoxOnly =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// A label sizes itself to its text, as the old labels did; in a font a little wider
// than the design's, the design's box would cut the text off.
void Place(QWidget& widget, const plat::Rect& bounds) {
  QSize size(bounds.w, bounds.h);
  if (const auto* label = qobject_cast<const QLabel*>(&widget))
    size = size.expandedTo(label->sizeHint());
  widget.setGeometry(bounds.x, bounds.y, size.width(), size.height());
}

QColor ToQColor(plat::Pixel p) {
  return QColor::fromRgb(static_cast<QRgb>(p));
}

// The game window: its close box asks the game, through the dispatcher, to close.
class GameWindow : public QWidget {
 public:
  GameWindow(plat::TForm& form, FormWindowEvents& events)
      : QWidget(nullptr, Qt::Window | kCloseBoxOnly), form_(form), events_(events) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    // The window goes away only through the form's close path (its close handler runs,
    // and for the main window the program ends), never by Qt on its own.
    event->ignore();
    events_.CloseRequested(form_);
  }

 private:
  plat::TForm& form_;
  FormWindowEvents& events_;
};

// A modal dialog: Enter presses its default button; it has no cancel button, so Esc
// does nothing; its close box closes it.
class DialogWindow : public QDialog {
 public:
  explicit DialogWindow(QWidget* owner) : QDialog(owner, Qt::Dialog | kCloseBoxOnly) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      event->accept();
      return;
    }
    QDialog::keyPressEvent(event);
  }
};

}  // namespace

FormWindow::FormWindow(plat::TForm& form, FormWindowEvents& events, int menu_bar_height,
                       QWidget* owner)
    : form_(form), events_(events), menu_bar_height_(form.Menu ? menu_bar_height : 0) {
  if (form.Menu) {
    top_ = new GameWindow(form, events);
  } else {
    dialog_ = new DialogWindow(owner);
    top_ = dialog_;
  }
  owned_ = top_;
  maximise_guard_ = MaximiseGuard::Watch(*top_);
  top_->setFont(ToQFont(form.Font));
  if (SurfacesGoStraightToX11()) form_.Canvas.PlaceIn(&ServerMappableMemory());
  client_ = new SurfaceView(top_, form_.Canvas);
  client_->move(0, menu_bar_height_);
  new ButtonKeys(form_, events_, *top_);  // owned by top_
  BuildMenu();
  Sync();
  client_->ShowAll();
  form_.Canvas.TakeChanged();
}

FormWindow::~FormWindow() {
  delete owned_.data();
}

void FormWindow::BuildMenu() {
  if (!form_.Menu) return;
  menu_bar_ = new QMenuBar(top_);
  // The menu stays in the window, whatever the desktop does with menu bars.
  menu_bar_->setNativeMenuBar(false);
  menu_bar_->setFont(MenuFont());
  menu_bar_->setFixedHeight(menu_bar_height_);
  KeepMenuBarToItsOpenMenus(*menu_bar_);
  for (plat::TMenuItem* item : form_.Menu->Items) AddMenuItem(menu_bar_, item);
}

void FormWindow::AddMenuItem(QWidget* container, plat::TMenuItem* item) {
  QAction* action = nullptr;
  if (item->IsSeparator()) {
    action = new QAction(container);
    action->setSeparator(true);
  } else if (!item->Items().empty()) {
    auto* menu = new QMenu(Shown(item->Caption), container);
    menu->setFont(MenuFont());
    TellFocusBackWhenClosed(*menu);
    for (plat::TMenuItem* child : item->Items()) AddMenuItem(menu, child);
    action = menu->menuAction();
  } else {
    action = new QAction(Shown(item->Caption), container);
    if (item->FunctionKey > 0 && item->FunctionKey <= 35)
      action->setShortcut(QKeySequence(Qt::Key_F1 + (item->FunctionKey - 1)));
    // Run after the trigger has returned: a screen reader that chose the item waits for
    // its call's answer no longer than that, not through Save's two seconds.
    QObject::connect(
        action, &QAction::triggered, top_, [this, item] { events_.MenuChosen(*item); },
        Qt::QueuedConnection);
  }
  action->setEnabled(item->Enabled);
  action->setVisible(item->Visible);
  container->addAction(action);
  items_.emplace_back(item, MirroredItem{action, item->Visible, item->Enabled, item->Caption});
}

QString FormWindow::Shown(const std::string& caption) const {
  // In the player's language, looked up under the form's name.
  return ShownCaption(form_.Name, caption);
}

void FormWindow::Present() {
  if (maximise_guard_) maximise_guard_->Settle();
  const plat::ChangedParts changed = form_.Canvas.TakeChangedParts();
  if (!changed.Empty()) client_->Show(changed);
}

void FormWindow::SyncSize() {
  const int width = form_.ClientWidth();
  const int height = form_.ClientHeight();
  // Nothing of Qt's is asked while the size is the one last synced: only this sets it.
  if (QSize(width, height) == synced_client_size_) return;
  synced_client_size_ = QSize(width, height);
  const QSize outer(width, height + menu_bar_height_);
  if (client_->size() == QSize(width, height) && top_->minimumSize() == outer &&
      top_->maximumSize() == outer) {
    return;
  }
  client_->FitSurface();
  if (menu_bar_) menu_bar_->setGeometry(0, 0, width, menu_bar_height_);
  // Growing keeps the top-left corner where it is.
  top_->setFixedSize(outer);
  client_->ShowAll();
}

void FormWindow::Sync() {
  syncing_ = true;
  SyncSize();
  if (caption_ != form_.Caption || !title_set_) {
    title_set_ = true;
    caption_ = form_.Caption;
    top_->setWindowTitle(Shown(caption_));
  }
  if (style_ != form_.FormStyle) {
    style_ = form_.FormStyle;
    const bool shown = top_->isVisible();
    top_->setWindowFlag(Qt::WindowStaysOnTopHint, style_ == plat::TFormStyle::fsStayOnTop);
    if (shown) top_->show();  // changing the flags hides a window
  }
  for (auto& [item, mirror] : items_) {
    if (mirror.enabled != item->Enabled) mirror.action->setEnabled(mirror.enabled = item->Enabled);
    if (mirror.visible != item->Visible) mirror.action->setVisible(mirror.visible = item->Visible);
    if (mirror.caption != item->Caption && !mirror.action->isSeparator()) {
      mirror.caption = item->Caption;
      mirror.action->setText(Shown(mirror.caption));
    }
  }
  std::size_t index = 0;
  const std::size_t made_before = controls_.size();
  for (plat::TControl* control : form_.Controls()) SyncControl(*control, index++);
  if (controls_.size() != made_before) OrderTabs();
  if (dialog_) NameDialogByItsLines();
  PlaceKeyboard();
  syncing_ = false;
}

void FormWindow::OrderTabs() {
  // Tab goes along the buttons' tab order (top to bottom on the board), not the order
  // they happened to be made in.
  QWidget* previous = nullptr;
  for (const plat::TBitBtn* button : form_.ButtonsInTabOrder()) {
    QWidget* widget = WidgetOf(*button);
    if (!widget) continue;
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

void FormWindow::NameDialogByItsLines() {
  QStringList lines{top_->windowTitle()};
  for (const auto& [control, mirror] : controls_) {
    const auto* label = qobject_cast<const QLabel*>(mirror.widget);
    if (label && control->Visible && !label->text().trimmed().isEmpty())
      lines << label->text().trimmed();
  }
  const QString name = lines.join(QStringLiteral(". "));
  if (top_->accessibleName() != name) top_->setAccessibleName(name);
}

void FormWindow::PlaceKeyboard() {
  if (!form_.ActiveControl && !form_.FocusFallback) return;  // the window system's
  const plat::TBitBtn* target = form_.FocusedButton();
  QWidget* wanted = target ? WidgetOf(*target) : nullptr;
  QWidget* now = top_->focusWidget();
  // Only the buttons' focus is the form's: the menu bar keeps the keyboard it was given,
  // but not once its command is done (the focus comes back from it as from a notice).
  if (now == wanted || HoldsTheKeyboard(now)) return;
  // While no button can be used (a spin, a count-out), the focus stays on the greyed one
  // that has it, rather than leaving and coming back as it is given back.
  if (!wanted && dynamic_cast<GameButton*>(now)) return;
  const bool was_syncing = std::exchange(syncing_, true);
  if (wanted) {
    wanted->setFocus(Qt::OtherFocusReason);
  } else {
    now->clearFocus();
  }
  syncing_ = was_syncing;
}

QWidget* FormWindow::MakeWidget(plat::TControl& control) {
  if (auto* button = dynamic_cast<plat::TBitBtn*>(&control)) {
    auto* widget = new GameButton(client_);
    QObject::connect(widget, &QPushButton::clicked,
                     [this, button] { events_.ButtonClicked(*button); });
    widget->on_focus_by_player = [this, button] {
      if (!syncing_) events_.ButtonFocused(*button);
      // Where the backend did not take it (a held Tab onto a button greyed when it was
      // made), the focus goes back; changed from the event loop, not inside Qt's change.
      QTimer::singleShot(0, top_, [this] { PlaceKeyboard(); });
    };
    return widget;
  }
  if (dynamic_cast<plat::TLabel*>(&control)) {
    auto* widget = new QLabel(client_);
    widget->setTextFormat(Qt::PlainText);
    widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label's own background is the window's: whatever lies beneath shows through.
    widget->setAutoFillBackground(false);
    return widget;
  }
  if (dynamic_cast<plat::TPanel*>(&control)) {
    auto* widget = new QFrame(client_);
    widget->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    widget->setLineWidth(1);
    return widget;
  }
  return nullptr;  // image components are off-screen bitmaps, never shown
}

void FormWindow::SyncControl(plat::TControl& control, std::size_t index) {
  if (index >= controls_.size() || controls_[index].first != &control) {
    const auto it = std::find_if(controls_.begin(), controls_.end(),
                                 [&control](const auto& c) { return c.first == &control; });
    index =
        it != controls_.end() ? static_cast<std::size_t>(it - controls_.begin()) : controls_.size();
  }
  const bool made = index == controls_.size();
  if (made) controls_.emplace_back(&control, MirroredControl{});
  MirroredControl& m = controls_[index].second;
  if (made) {
    m.widget = MakeWidget(control);
    m.button = dynamic_cast<plat::TBitBtn*>(&control);
    if (!m.widget) return;
    m.visible = !control.Visible;  // forces the first mirror of everything below
    m.enabled = !control.Enabled;
    m.caption = control.Caption + "?";
    m.bounds = plat::Rect{-1, -1, -1, -1};
    m.font_height = -1;
  }
  QWidget* w = m.widget;
  if (!w) return;
  bool place = false;
  if (m.bounds != control.Bounds) {
    m.bounds = control.Bounds;
    place = true;
  }
  if (m.font_name != control.Font.Name || m.font_height != control.Font.Height ||
      m.font_color != control.Font.Color) {
    m.font_name = control.Font.Name;
    m.font_height = control.Font.Height;
    m.font_color = control.Font.Color;
    w->setFont(ToQFont(control.Font));
    // The design's colour for the text of a working control; a disabled one keeps the
    // style's greyed text, as the old buttons did.
    QPalette palette = w->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, QPalette::WindowText, ToQColor(m.font_color));
      palette.setColor(group, QPalette::ButtonText, ToQColor(m.font_color));
    }
    w->setPalette(palette);
    place = true;
  }
  if (m.caption != control.Caption) {
    m.caption = control.Caption;
    if (auto* button = qobject_cast<QPushButton*>(w)) button->setText(Shown(m.caption));
    if (auto* label = qobject_cast<QLabel*>(w)) label->setText(Shown(m.caption));
    place = true;
  }
  if (place) {
    Place(*w, m.bounds);
    client_->ChildrenChanged();
  }
  if (m.button) static_cast<GameButton*>(w)->ShowKey(m.button->ShortcutKey);
  if (m.button && m.is_default != m.button->Default) {
    m.is_default = m.button->Default;
    static_cast<QPushButton*>(w)->setDefault(m.is_default);
  }
  if (m.enabled != control.Enabled) {
    m.enabled = control.Enabled;
    // A greyed game button keeps the focus it has (game_button.h).
    if (m.button) {
      static_cast<GameButton*>(w)->SetUsable(m.enabled);
    } else {
      w->setEnabled(m.enabled);
    }
  }
  if (m.visible != control.Visible) {
    w->setVisible(m.visible = control.Visible);
    client_->ChildrenChanged();
    // Qt tells a reader only that a control came up ("showing"), never that it is
    // "visible": Orca, which read it hidden at the intro, would leave SCORE and HI-SCORE
    // out of its review of the window for good. A selection change (it is not selected,
    // as ever) makes Orca read its states anew.
    if (m.visible) TellAccessibility(w, QAccessible::SelectionRemove);
  }
}

void FormWindow::CentreOnScreen() {
  // A box on the screen of the window it belongs to; the game window on the first one.
  const QWidget* owner = top_->parentWidget();
  const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize size = top_->size();
  top_->move(area.x() + (area.width() - size.width()) / 2,
             area.y() + (area.height() - size.height()) / 2);
}

QWidget* FormWindow::WidgetOf(const plat::TControl& control) const {
  for (const auto& [c, mirror] : controls_) {
    if (c == &control) return mirror.widget;
  }
  return nullptr;
}

QAction* FormWindow::ActionOf(const plat::TMenuItem& item) const {
  for (const auto& [i, mirror] : items_) {
    if (i == &item) return mirror.action;
  }
  return nullptr;
}

}  // namespace qtui
