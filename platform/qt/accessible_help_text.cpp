#include "platform/qt/accessible_help_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <utility>

#include "platform/qt/accessible_common.h"
#include "platform/qt/help_text_view.h"
#include "platform/qt/help_window.h"

namespace qtui {

namespace {

using Range = std::pair<int, int>;

class ToldLineAccessible;
// The help texts' told lines (help_text_view.h), by text (there is one help window).
QHash<const QWidget*, ToldLineAccessible*>& ToldLines() {
  static QHash<const QWidget*, ToldLineAccessible*> told;
  return told;
}
QAccessibleInterface* ToldLineOf(const QWidget* view);

class HelpTextAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public OurAccessible {
 public:
  explicit HelpTextAccessible(HelpTextView* view)
      : QAccessibleWidget(view, QAccessible::EditableText), view_(view) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.editable = false;
    s.multiLine = true;
    s.focusable = true;
    s.selectableText = true;
    return s;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return {};
    return QAccessibleWidget::text(t);
  }

  // The told line comes after the toolkit's children (the scroll bars): a reader speaks
  // a notification with those of its ancestors the object it is in does not share.
  int childCount() const override { return QAccessibleWidget::childCount() + (Told() ? 1 : 0); }
  QAccessibleInterface* child(int index) const override {
    if (Told() && index == QAccessibleWidget::childCount()) return Told();
    return QAccessibleWidget::child(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child && child == Told()) return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
  }

  // --- the text
  int characterCount() const override { return static_cast<int>(view_->ReaderText().size()); }

  QString text(int start, int end) const override {
    const int count = characterCount();
    if (end < 0) end = count;  // -1: to the end
    start = std::clamp(start, 0, count);
    end = std::clamp(end, start, count);
    return view_->ReaderText().mid(start, end - start);
  }

  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                       int* end) const override {
    if (!IsOurs(type))
      return QAccessibleTextInterface::textAtOffset(Clamped(offset), type, start, end);
    return Give(Unit(Clamped(offset), type), start, end);
  }

  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                           int* end) const override {
    if (!IsOurs(type))
      return QAccessibleTextInterface::textBeforeOffset(Clamped(offset), type, start, end);
    const Range here = Unit(Clamped(offset), type);
    if (here.first == 0) return Give({0, 0}, start, end);
    return Give(Unit(here.first - 1, type), start, end);
  }

  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                          int* end) const override {
    if (!IsOurs(type))
      return QAccessibleTextInterface::textAfterOffset(Clamped(offset), type, start, end);
    const Range here = Unit(Clamped(offset), type);
    const int count = characterCount();
    if (here.second >= count) return Give({count, count}, start, end);
    return Give(Unit(here.second, type), start, end);
  }

  // --- the caret and the selection: the browser's own cursor
  int cursorPosition() const override { return view_->textCursor().position(); }

  void setCursorPosition(int position) override {
    QTextCursor caret = view_->textCursor();
    caret.setPosition(Clamped(position));
    view_->setTextCursor(caret);
    view_->ensureCursorVisible();
  }

  int selectionCount() const override { return view_->textCursor().hasSelection() ? 1 : 0; }

  void selection(int index, int* start, int* end) const override {
    const QTextCursor c = view_->textCursor();
    if (index != 0 || !c.hasSelection()) {
      *start = *end = 0;
      return;
    }
    *start = c.selectionStart();
    *end = c.selectionEnd();
  }

  void addSelection(int start, int end) override { setSelection(0, start, end); }

  void removeSelection(int index) override {
    if (index != 0) return;
    QTextCursor c = view_->textCursor();
    c.clearSelection();
    view_->setTextCursor(c);
  }

  void setSelection(int index, int start, int end) override {
    if (index != 0) return;
    QTextCursor c = view_->textCursor();
    c.setPosition(Clamped(start));
    c.setPosition(Clamped(end), QTextCursor::KeepAnchor);
    view_->setTextCursor(c);
  }

  // --- where the text is on the screen
  QRect characterRect(int offset) const override {
    offset = Clamped(offset);
    QRect rect = view_->cursorRect(CursorAt(offset));
    if (offset < characterCount()) {
      const QRect next = view_->cursorRect(CursorAt(offset + 1));
      if (next.top() == rect.top() && next.left() > rect.left()) rect.setRight(next.left() - 1);
    }
    return QRect(view_->viewport()->mapToGlobal(rect.topLeft()), rect.size());
  }

  int offsetAtPoint(const QPoint& point) const override {
    const QPoint inside = view_->viewport()->mapFromGlobal(point);
    if (!view_->viewport()->rect().contains(inside)) return -1;
    return std::clamp(view_->cursorForPosition(inside).position(), 0, characterCount());
  }

  void scrollToSubstring(int start, int) override {
    const QRect rect = view_->cursorRect(CursorAt(Clamped(start)));
    QScrollBar* bar = view_->verticalScrollBar();
    bar->setValue(bar->value() + rect.top());
  }

  QString attributes(int offset, int* start, int* end) const override {
    // No attributes are told: one run over the whole text.
    (void)offset;
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  int Clamped(int offset) const {
    if (offset == -2) return cursorPosition();  // the toolkit's "at the caret"
    return std::clamp(offset, 0, characterCount());
  }

  QTextCursor CursorAt(int offset) const {
    QTextCursor c(view_->document());
    c.setPosition(offset);
    return c;
  }

  static bool IsOurs(QAccessible::TextBoundaryType type) {
    return type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary;
  }

  // The line (as laid out in the window, help_text_view.h) or the paragraph at `offset`,
  // with its end: the next line's start, or the end of the paragraph's '\n'.
  Range Unit(int offset, QAccessible::TextBoundaryType type) const {
    if (type == QAccessible::LineBoundary) return LineAt(*view_->document(), offset);
    const int count = characterCount();
    const QTextBlock block = view_->document()->findBlock(offset);
    if (!block.isValid()) return {count, count};
    const int first = std::clamp(block.position(), 0, count);
    return {first, std::clamp(block.position() + block.length(), first, count)};
  }

  QString Give(Range range, int* start, int* end) const {
    *start = range.first;
    *end = range.second;
    return view_->ReaderText().mid(range.first, range.second - range.first);
  }

  QAccessibleInterface* Told() const { return ToldLineOf(view_); }

  HelpTextView* view_;
};

// The line the heading and paragraph keys moved the caret to, shown anew for each move:
// Orca 43 speaks a caret's move only for the arrow keys, and in this toolkit's programs
// speaks a changed name or description of nothing (the toolkit sends the object where
// the reader expects the new text), but it speaks a notification as it shows.
class ToldLineAccessible : public QAccessibleInterface, public OurAccessible {
 public:
  explicit ToldLineAccessible(HelpTextView* view) : view_(view) {}
  bool isValid() const override { return view_; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && view_ ? view_->ToldLine() : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    return view_ ? QRect(view_->mapToGlobal(QPoint(0, 0)), view_->size()) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    if (!view_ || !view_->isVisible()) s.invisible = true;
    return s;
  }

 private:
  QPointer<HelpTextView> view_;
};

QAccessibleInterface* ToldLineOf(const QWidget* view) {
  return ToldLines().value(view, nullptr);
}

// The help window: a window (a frame), named by its title.
class HelpWindowAccessible : public QAccessibleWidget, public OurAccessible {
 public:
  explicit HelpWindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

QAccessibleInterface* HelpInterfaceFactory(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  if (auto* view = dynamic_cast<HelpTextView*>(object)) return new HelpTextAccessible(view);
  if (auto* window = dynamic_cast<HelpWindow*>(object)) return new HelpWindowAccessible(window);
  return nullptr;
}

}  // namespace

void ShowHelpToAccessibility(QWidget& window, HelpTextView& text) {
  static bool installed = false;
  if (!installed) {
    installed = true;
    QAccessible::installFactory(HelpInterfaceFactory);
  }
  // Made before our factory could know them: made anew by it.
  RenewInterface(&window);
  RenewInterface(&text);
  if (ToldLines().contains(&text)) return;
  auto* told = new ToldLineAccessible(&text);
  ToldLines().insert(&text, told);
  const QAccessible::Id id = QAccessible::registerAccessibleInterface(told);  // Qt's cache owns it
  text.OnTold([told] { ShowNotification(told); });
  QObject::connect(&text, &QObject::destroyed, [key = &text, id] {
    ToldLines().remove(key);
    QAccessible::deleteAccessibleInterface(id);
  });
}

}  // namespace qtui
