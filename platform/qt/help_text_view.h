#pragma once
// The help window's text: a read-only browser with a caret the keyboard moves, which a
// screen reader reads from (accessible_help_text.h shows it to the desktop as a text
// with that caret). Besides the browser's own keys it has the ones a reader of a long
// text needs and the desktop's screen reader does not give in this toolkit's programs:
// H and Shift+H move the caret to the next and the previous heading, Ctrl+Down and
// Ctrl+Up to the next paragraph and to the start of this one (or the previous one); and
// Down and Up go from line to line in the document's order, a table's cells row by row
// (the toolkit's went down a table's first column only, so that a pay table's amounts
// could not be reached), passing over lines of nothing but spaces. The
// line the caret went to by one of those is told to a screen reader (ToldLine), since
// a reader speaks a caret's move by the arrows only.

#include <QString>
#include <QTextBrowser>
#include <functional>
#include <utility>

class QKeyEvent;

namespace qtui {

class HelpTextView : public QTextBrowser {
 public:
  explicit HelpTextView(QWidget* parent);

  // The document's text with one character for each of its positions: paragraph and
  // line ends as '\n', the marks where tables and pictures begin and end as spaces.
  const QString& ReaderText() const;
  // The text of the line the last heading or paragraph key moved the caret to; empty
  // from the next new text on.
  const QString& ToldLine() const { return told_; }
  // Forgets the told line (a new text is shown).
  void ForgetToldLine();
  // Called whenever a line is told.
  void OnTold(std::function<void()> told) { on_told_ = std::move(told); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The caret to `position`, the line there scrolled into view.
  void MoveCaret(int position);
  // The same, and the line there told; nothing for a `position` of -1.
  void MoveCaretAndTell(int position);
  void Tell(const QString& line);

  mutable QString reader_text_;
  mutable bool reader_text_stale_ = true;
  QString told_;
  std::function<void()> on_told_;
};

// The line (as the window lays it out) at `position` in `document`: its start and its
// end, the next line's start (a paragraph's last line ends after its line end).
// Positions outside the document are taken as its start or end.
std::pair<int, int> LineAt(const QTextDocument& document, int position);
// Where Down (`forward`) and Up take the caret from `position`: the start of the next
// or the previous line that shows anything but spaces, in the document's order (a
// table's cells row by row, each cell's lines in turn); -1 where there is none.
int NextLine(const QTextDocument& document, int position, bool forward);

// Where the heading and paragraph keys take the caret from `position` in `document`:
// the start of the next (or, `forward` false, the previous) heading (a block of a
// heading level); the start of the next paragraph that has text, or of this one (the
// previous one when the caret is at its start). -1 where there is none.
int NextHeading(const QTextDocument& document, int position, bool forward);
int NextParagraph(const QTextDocument& document, int position, bool forward);

}  // namespace qtui
