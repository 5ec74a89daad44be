#include "platform/qt/help_text_view.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace qtui {

namespace {

bool HasText(const QTextBlock& block) {
  return !block.text().trimmed().isEmpty();
}

}  // namespace

HelpTextView::HelpTextView(QWidget* parent) : QTextBrowser(parent) {
  // Any change of the text, a new document included, makes the reader's copy stale.
  connect(this, &QTextEdit::textChanged, this, [this] { reader_text_stale_ = true; });
}

const QString& HelpTextView::ReaderText() const {
  if (reader_text_stale_ || reader_text_.size() != document()->characterCount() - 1) {
    // The raw text has a character for every position but the document's last, so
    // offsets are positions; the toolkit's marks would be read out as odd letters.
    reader_text_ = document()->toRawText();
    for (QChar& c : reader_text_) {
      const char16_t u = c.unicode();
      if (u == QChar::ParagraphSeparator || u == QChar::LineSeparator) {
        c = QLatin1Char('\n');
      } else if (u == 0xFDD0 || u == 0xFDD1 || u == QChar::ObjectReplacementCharacter) {
        c = QLatin1Char(' ');
      }
    }
    reader_text_stale_ = false;
  }
  return reader_text_;
}

void HelpTextView::ForgetToldLine() {
  told_.clear();
}

void HelpTextView::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  const int position = textCursor().position();
  int to = -2;
  if (event->key() == Qt::Key_H && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
    to = NextHeading(*document(), position, mods == Qt::NoModifier);
  } else if ((event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) &&
             mods == Qt::ControlModifier) {
    to = NextParagraph(*document(), position, event->key() == Qt::Key_Down);
  }
  if (to == -2) {
    QTextBrowser::keyPressEvent(event);
    return;
  }
  event->accept();
  if (to >= 0) MoveCaretAndTell(to);
}

void HelpTextView::MoveCaretAndTell(int position) {
  QTextCursor caret = textCursor();
  caret.setPosition(position);
  setTextCursor(caret);
  ensureCursorVisible();
  // A screen reader speaks a caret moved by the arrows only; the line this move arrived
  // at is told (accessible_help_text.cpp shows it as a notification, which it speaks).
  QTextCursor line = caret;
  line.movePosition(QTextCursor::StartOfLine);
  line.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
  QString arrived = line.selectedText().trimmed();
  if (arrived.isEmpty()) arrived = caret.block().text().trimmed();
  Tell(arrived);
}

void HelpTextView::Tell(const QString& line) {
  told_ = line;
  if (on_told_ && !told_.isEmpty()) on_told_();
}

int NextHeading(const QTextDocument& document, int position, bool forward) {
  const QTextBlock here = document.findBlock(position);
  if (forward) {
    for (QTextBlock b = here.next(); b.isValid(); b = b.next())
      if (b.blockFormat().headingLevel() > 0 && HasText(b)) return b.position();
  } else {
    for (QTextBlock b = here.previous(); b.isValid(); b = b.previous())
      if (b.blockFormat().headingLevel() > 0 && HasText(b)) return b.position();
  }
  return -1;
}

int NextParagraph(const QTextDocument& document, int position, bool forward) {
  const QTextBlock here = document.findBlock(position);
  if (forward) {
    for (QTextBlock b = here.next(); b.isValid(); b = b.next())
      if (HasText(b)) return b.position();
    return -1;
  }
  if (position > here.position() && HasText(here)) return here.position();
  for (QTextBlock b = here.previous(); b.isValid(); b = b.previous())
    if (HasText(b)) return b.position();
  return -1;
}

}  // namespace qtui
