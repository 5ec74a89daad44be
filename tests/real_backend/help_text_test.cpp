// The help text as a screen reader reads it (platform/qt/accessible_help_text.h): the
// caret where the window opens, lines as the window lays them out, paragraphs, offsets
// clamped whatever a client asks, and the heading and paragraph keys. On Qt's offscreen
// screen, through the accessibility interface the desktop's bridge calls.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTextDocument>
#include <climits>
#include <string>

#include "platform/qt/help_text_view.h"
#include "platform/qt/help_window.h"
#include "tests/support/test_files.h"

namespace {

const char* const kHelp = R"(<html><body>
<h1><a name="ja"></a>ZANDORIK — 日本語</h1>
<p>遊び方</p>
<table><tr><td>M</td><td>MAXBET</td></tr></table>
<h1><a name="en"></a>ZANDORIK — English</h1>
<p>short</p>
<table><tr><td>&nbsp;</td><td>&nbsp;</td></tr><tr><td>&nbsp;</td><td>&nbsp;</td></tr></table>
<table border="1"><tr><td>Red seven</td><td>200</td></tr><tr><td>BAR</td><td>100</td></tr></table>
<h2>How to play</h2>
<p>one two three four five six seven eight nine ten eleven twelve thirteen fourteen
fifteen sixteen seventeen eighteen nineteen twenty twenty-one twenty-two twenty-three
twenty-four twenty-five twenty-six twenty-seven twenty-eight twenty-nine thirty</p>
<h2>Keys</h2>
<p>last</p>
</body></html>)";

struct Opened {
  Opened() : window(nullptr) {
    testing_support::TempDir dir;
    const std::string html = kHelp;
    testing_support::WriteBytes(dir.File("help.html"), {html.begin(), html.end()});
    window.ShowFile(dir.File("help.html"), 0, {QStringLiteral("en")});
    view = window.findChild<qtui::HelpTextView*>();
    iface = view ? QAccessible::queryAccessibleInterface(view) : nullptr;
    text = iface ? iface->textInterface() : nullptr;
  }
  int Find(const QString& s) const { return view->ReaderText().indexOf(s); }
  QString Line(int offset) const {
    int start = -1, end = -1;
    return text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
  }
  void Press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QCoreApplication::sendEvent(view, &press);
  }

  qtui::HelpWindow window;
  qtui::HelpTextView* view = nullptr;
  QAccessibleInterface* iface = nullptr;
  QAccessibleTextInterface* text = nullptr;
};

TEST(HelpText, IsAReadOnlyTextWithACaretAtThePlayersSection) {
  Opened o;
  ASSERT_NE(o.text, nullptr);
  EXPECT_EQ(o.iface->role(), QAccessible::EditableText);
  const QAccessible::State s = o.iface->state();
  EXPECT_TRUE(s.readOnly && s.multiLine && s.focusable && s.selectableText);
  EXPECT_FALSE(s.editable);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&o.window)->role(), QAccessible::Window);
  // One character a document position, none of the toolkit's marks among them.
  EXPECT_EQ(o.text->characterCount(), o.view->document()->characterCount() - 1);
  const QString all = o.text->text(0, o.text->characterCount());
  for (const char16_t mark : {u'\u2029', u'\u2028', u'\uFDD0', u'\uFDD1', u'\uFFFC'})
    EXPECT_FALSE(all.contains(QChar(mark))) << int(mark);
  EXPECT_EQ(o.text->cursorPosition(), o.Find("ZANDORIK — English"));
  EXPECT_EQ(o.Line(o.text->cursorPosition()), "ZANDORIK — English\n");
}

TEST(HelpText, LinesAreTheWindowsLinesAndParagraphsItsBlocks) {
  Opened o;
  ASSERT_NE(o.text, nullptr);
  const int long_start = o.Find("one two");
  int s = -1, e = -1;
  // A wrapped paragraph: its first line ends where the second begins.
  const QString first = o.text->textAtOffset(long_start + 2, QAccessible::LineBoundary, &s, &e);
  EXPECT_EQ(s, long_start);
  EXPECT_TRUE(first.startsWith("one two") && !first.contains("thirty")) << first.toStdString();
  int s2 = -1, e2 = -1;
  o.text->textAfterOffset(long_start, QAccessible::LineBoundary, &s2, &e2);
  EXPECT_EQ(s2, e);
  int s3 = -1, e3 = -1;
  EXPECT_EQ(o.text->textBeforeOffset(s2, QAccessible::LineBoundary, &s3, &e3), first);
  EXPECT_EQ(o.text->textBeforeOffset(long_start, QAccessible::LineBoundary, &s3, &e3),
            "How to play\n");
  const QString para =
      o.text->textAtOffset(long_start + 50, QAccessible::ParagraphBoundary, &s, &e);
  EXPECT_EQ(s, long_start);
  EXPECT_TRUE(para.endsWith("thirty\n")) << para.toStdString();
  // The first and the last lines.
  EXPECT_EQ(o.text->textBeforeOffset(0, QAccessible::LineBoundary, &s, &e), QString());
  EXPECT_EQ(o.Line(o.text->characterCount()), "last");
  EXPECT_EQ(o.text->textAfterOffset(o.text->characterCount(), QAccessible::LineBoundary, &s, &e),
            QString());
}

TEST(HelpText, AnyOffsetIsClampedToTheText) {
  Opened o;
  ASSERT_NE(o.text, nullptr);
  const int count = o.text->characterCount();
  struct Case {
    int start, end;
    int length;
  } cases[] = {
      {-5, 3, 3}, {0, INT_MAX, count}, {INT_MIN, -1, count}, {count + 9, count + 99, 0}, {7, 3, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(o.text->text(c.start, c.end).size(), c.length) << c.start << " " << c.end;
  EXPECT_EQ(o.Line(INT_MIN), "ZANDORIK — 日本語\n");
  EXPECT_EQ(o.Line(INT_MAX), "last");
  EXPECT_FALSE(o.text->characterRect(INT_MAX).isNull());
  o.text->setCursorPosition(INT_MAX);
  EXPECT_EQ(o.text->cursorPosition(), count);
  o.text->setSelection(0, -9, INT_MAX);
  int s = -1, e = -1;
  o.text->selection(0, &s, &e);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(e, count);
  o.text->removeSelection(0);
  EXPECT_EQ(o.text->selectionCount(), 0);
}

// The toolkit's Down went down a table's first column (Red seven, BAR, past the table),
// and stopped at every empty cell of a diagram.
TEST(HelpText, DownAndUpReadEveryCellInTurnAndPassBlankLines) {
  Opened o;
  ASSERT_NE(o.text, nullptr);
  const struct {
    int key;
    const char* arrives;
  } steps[] = {{Qt::Key_Down, "short"}, {Qt::Key_Down, "Red seven"}, {Qt::Key_Down, "200"},
               {Qt::Key_Down, "BAR"},   {Qt::Key_Down, "100"},       {Qt::Key_Down, "How to play"},
               {Qt::Key_Up, "100"},     {Qt::Key_Up, "BAR"}};
  for (const auto& step : steps) {
    o.Press(step.key);
    EXPECT_EQ(o.text->cursorPosition(), o.Find(step.arrives)) << step.arrives;
  }
  // Up at the first line and Down at the last leave the caret where it is.
  o.text->setCursorPosition(0);
  o.Press(Qt::Key_Up);
  EXPECT_EQ(o.text->cursorPosition(), 0);
  o.text->setCursorPosition(o.Find("last"));
  o.Press(Qt::Key_Down);
  EXPECT_EQ(o.text->cursorPosition(), o.Find("last"));
}

TEST(HelpText, HeadingAndParagraphKeysMoveTheCaretAndTellTheLine) {
  Opened o;
  ASSERT_NE(o.text, nullptr);
  struct Step {
    int key;
    Qt::KeyboardModifiers mods;
    const char* arrives;  // the line the caret is at afterwards, which is told
  } steps[] = {
      {Qt::Key_H, Qt::NoModifier, "How to play"},
      {Qt::Key_H, Qt::NoModifier, "Keys"},
      {Qt::Key_H, Qt::NoModifier, "Keys"},  // no heading after the last: the caret stays
      {Qt::Key_H, Qt::ShiftModifier, "How to play"},
      {Qt::Key_Down, Qt::ControlModifier, "one two"},
      {Qt::Key_Down, Qt::ControlModifier, "Keys"},
      {Qt::Key_Up, Qt::ControlModifier, "one two"},
      {Qt::Key_H, Qt::ShiftModifier, "How to play"},
      {Qt::Key_H, Qt::ShiftModifier, "ZANDORIK — English"},
  };
  for (const Step& step : steps) {
    o.Press(step.key, step.mods);
    EXPECT_EQ(o.text->cursorPosition(), o.Find(step.arrives)) << step.arrives;
    EXPECT_TRUE(o.view->ToldLine().startsWith(step.arrives)) << o.view->ToldLine().toStdString();
  }
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
