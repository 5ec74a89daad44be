#include "platform/qt/help_window.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/qt/accessible_help_text.h"
#include "platform/qt/help_document.h"
#include "platform/qt/help_file_reader.h"
#include "platform/qt/help_text_view.h"
#include "platform/qt/window_placement.h"

namespace qtui {

namespace {
constexpr int kWidth = 520;
constexpr int kHeight = 560;
}  // namespace

HelpWindow::HelpWindow(QWidget* game)
    // A dialog's type: Qt tells X11 window managers (WM_TRANSIENT_FOR) only of those that
    // they belong to their parent, as it tells Wayland of every window; its boxes as before.
    : QWidget(game, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      browser_(new HelpTextView(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  // The help file's own text only: it loads nothing, and its links lead nowhere outside it.
  browser_->setDocument(new HelpDocument(browser_));
  // A caret the keyboard moves, line by line, which a screen reader follows and reads.
  browser_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  KeepHelpLinksInside(*browser_);
  // A screen reader reads the text from its caret, not as one label (accessible_help_text.h).
  ShowHelpToAccessibility(*this, *browser_);
  resize(kWidth, kHeight);
}

void HelpWindow::ShowFile(const std::string& path, int menu_bottom, const QStringList& sections) {
  // Opened by the bytes of its path: a folder named in no encoding still has the file.
  const QString name = QFile::decodeName(QByteArray::fromStdString(path)).section('/', -1);
  HelpFileRead read = ReadHelpFile(path);
  // The help file is HTML whatever its name says; its own charset, else UTF-8.
  const QString html = QString::fromStdString(DecodedHelpText(read.html));
  if (read.outcome == HelpFileRead::Outcome::kRead && !HelpLaysOutAtOnce(html)) {
    read.outcome = HelpFileRead::Outcome::kTooComplex;
  }
  if (read.outcome == HelpFileRead::Outcome::kRead) {
    browser_->setSource(QUrl());
    browser_->setHtml(html);
    ApplyTitle(name);
  } else {
    // Better than reading any file: one larger or more intricate than a help file can
    // need is refused, with the reason, before it is read or laid out (see
    // help_file_reader.h).
    const char* text = QT_TRANSLATE_NOOP("HelpWindow", "The help file %1 was not found.");
    if (read.outcome == HelpFileRead::Outcome::kTooLarge) {
      text = QT_TRANSLATE_NOOP("HelpWindow", "The help file %1 is too large to show.");
    } else if (read.outcome == HelpFileRead::Outcome::kTooComplex) {
      text = QT_TRANSLATE_NOOP("HelpWindow", "The help file %1 is too intricate to show.");
    }
    browser_->setSource(QUrl());
    browser_->setHtml(
        QStringLiteral("<p>%1</p>")
            .arg(QCoreApplication::translate("HelpWindow", text).arg(name).toHtmlEscaped()));
    ApplyTitle(name);
  }
  browser_->ForgetToldLine();
  browser_->verticalScrollBar()->setValue(0);
  browser_->horizontalScrollBar()->setValue(0);
  // Placed anew whenever it opens: by the game where it is now, on the screen it is on.
  if (!isVisible()) PlaceByGame(menu_bottom);
  show();
  raise();
  activateWindow();
  for (const QString& section : sections) {
    const int position = AnchorPosition(section);
    if (position < 0) continue;
    PutCaretAt(position);
    browser_->scrollToAnchor(section);
    return;
  }
  PutCaretAt(0);
}

void HelpWindow::PutCaretAt(int position) {
  QTextCursor caret(browser_->document());
  caret.setPosition(position);
  browser_->setTextCursor(caret);
  browser_->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::UseTitle(const QString& title) {
  title_ = title;
}

void HelpWindow::ApplyTitle(const QString& file_name) {
  setWindowTitle(title_.isEmpty() ? file_name : title_);
}

int HelpWindow::AnchorPosition(const QString& name) const {
  for (QTextBlock block = browser_->document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().anchorNames().contains(name)) return it.fragment().position();
    }
  }
  return -1;
}

QString HelpWindow::TopLineText() const {
  return browser_->cursorForPosition(QPoint(1, 1)).block().text().trimmed();
}

QString HelpWindow::ShownText() const {
  return browser_->toPlainText();
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void HelpWindow::PlaceByGame(int menu_bottom) {
  const QWidget* game = parentWidget();
  const QScreen* screen = game ? game->screen() : QGuiApplication::primaryScreen();
  if (!game || !screen) return;
  // The window's frame: its own once it has been shown, before that the game window's,
  // which the window manager gives the same caption and borders.
  const QWidget* framed = frameGeometry() != geometry() ? this : game;
  const QRect outer = framed->frameGeometry(), inner = framed->geometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
  const QSize wanted = QSize(kWidth, kHeight).grownBy(frame);
  const QRect placed = PlaceByTheGame(screen->availableGeometry(), game->frameGeometry(),
                                      game->mapToGlobal(QPoint(0, menu_bottom)).y(), wanted);
  // By its client area: what a move means for a window not yet shown differs between
  // window systems.
  setGeometry(placed.marginsRemoved(frame));
}

}  // namespace qtui
