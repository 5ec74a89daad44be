#include "platform/qt/help_text_view.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace qtui {

namespace {

bool HasText(const QTextBlock& block) {
  return !block.text().trimmed().isEmpty();
}

// The block after `block`, or (`forward` false) the one before it.
QTextBlock Beside(const QTextBlock& block, bool forward) {
  return forward ? block.next() : block.previous();
}

// Whether `line` shows nothing but spaces (a diagram's empty cell, the marks around a
// table).
bool BlankLine(const QTextDocument& document, const std::pair<int, int>& line) {
  for (int at = line.first; at < line.second; ++at) {
    const QChar c = document.characterAt(at);
    if (!c.isSpace() && c.unicode() != 0xFDD0 && c.unicode() != 0xFDD1) return false;
  }
  return true;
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
  const bool vertical = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
  const bool down = event->key() == Qt::Key_Down;
  if (vertical && mods == Qt::NoModifier) {
    // Mend: in the text's order, cell by cell, past blank lines (the toolkit's Down went
    // down a table's first column and stopped at every empty cell).
    if (const int to = NextLine(*document(), position, down); to >= 0) {
      event->accept();
      MoveCaret(to);  // a move a reader speaks itself, as for any arrow key: not told again
      return;
    }
  } else if (event->key() == Qt::Key_H && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
    event->accept();
    MoveCaretAndTell(NextHeading(*document(), position, mods == Qt::NoModifier));
    return;
  } else if (vertical && mods == Qt::ControlModifier) {
    event->accept();
    MoveCaretAndTell(NextParagraph(*document(), position, down));
    return;
  }
  QTextBrowser::keyPressEvent(event);
}

void HelpTextView::MoveCaret(int position) {
  QTextCursor caret = textCursor();
  caret.setPosition(position);
  setTextCursor(caret);
  ensureCursorVisible();
}

void HelpTextView::MoveCaretAndTell(int position) {
  if (position < 0) return;  // no heading or paragraph that way
  MoveCaret(position);
  // A screen reader speaks a caret moved by the arrows only; the line this move arrived
  // at is told (accessible_help_text.cpp shows it as a notification, which it speaks).
  const auto [start, end] = LineAt(*document(), position);
  QString arrived = ReaderText().mid(start, end - start).trimmed();
  if (arrived.isEmpty()) arrived = textCursor().block().text().trimmed();
  Tell(arrived);
}

void HelpTextView::Tell(const QString& line) {
  told_ = line;
  if (on_told_ && !told_.isEmpty()) on_told_();
}

std::pair<int, int> LineAt(const QTextDocument& document, int position) {
  const int count = document.characterCount() - 1;
  position = std::clamp(position, 0, count);
  const QTextBlock block = document.findBlock(position);
  if (!block.isValid()) return {count, count};
  const int first = block.position();
  std::pair<int, int> line{first, first + block.length()};
  const QTextLayout* layout = block.layout();
  if (layout && layout->lineCount() > 0) {
    const QTextLine in = layout->lineForTextPosition(position - first);
    if (in.isValid()) {
      line.first = first + in.textStart();
      if (in.lineNumber() + 1 < layout->lineCount())
        line.second = first + layout->lineAt(in.lineNumber() + 1).textStart();
    }
  }
  line.first = std::clamp(line.first, 0, count);
  line.second = std::clamp(line.second, line.first, count);
  return line;
}

int NextLine(const QTextDocument& document, int position, bool forward) {
  const int count = document.characterCount() - 1;
  std::pair<int, int> line = LineAt(document, position);
  do {
    if (forward ? line.second >= count : line.first <= 0) return -1;
    line = LineAt(document, forward ? line.second : line.first - 1);
  } while (BlankLine(document, line));
  return line.first;
}

int NextHeading(const QTextDocument& document, int position, bool forward) {
  const QTextBlock here = document.findBlock(position);
  for (QTextBlock b = Beside(here, forward); b.isValid(); b = Beside(b, forward))
    if (b.blockFormat().headingLevel() > 0 && HasText(b)) return b.position();
  return -1;
}

int NextParagraph(const QTextDocument& document, int position, bool forward) {
  const QTextBlock here = document.findBlock(position);
  if (!forward && position > here.position() && HasText(here)) return here.position();
  for (QTextBlock b = Beside(here, forward); b.isValid(); b = Beside(b, forward))
    if (HasText(b)) return b.position();
  return -1;
}

}  // namespace qtui
