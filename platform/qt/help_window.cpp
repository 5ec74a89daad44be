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
#include <algorithm>

#include "platform/qt/help_document.h"
#include "platform/qt/help_file_reader.h"

namespace qtui {

namespace {
constexpr int kWidth = 520;
constexpr int kHeight = 560;
constexpr int kGap = 8;
}  // namespace

HelpWindow::HelpWindow(QWidget* game)
    // A dialog's type: Qt tells X11 window managers (WM_TRANSIENT_FOR) only of those that
    // they belong to their parent, as it tells Wayland of every window; its boxes as before.
    : QWidget(game, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      browser_(new QTextBrowser(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  // The help file's own text only: it loads nothing, and its links lead nowhere outside it.
  browser_->setDocument(new HelpDocument(browser_));
  KeepHelpLinksInside(*browser_);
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
  browser_->verticalScrollBar()->setValue(0);
  browser_->horizontalScrollBar()->setValue(0);
  if (!placed_) PlaceByGame(menu_bottom);
  show();
  raise();
  activateWindow();
  for (const QString& section : sections) {
    if (!HasAnchor(section)) continue;
    browser_->scrollToAnchor(section);
    break;
  }
}

void HelpWindow::UseTitle(const QString& title) {
  title_ = title;
}

void HelpWindow::ApplyTitle(const QString& file_name) {
  setWindowTitle(title_.isEmpty() ? file_name : title_);
}

bool HelpWindow::HasAnchor(const QString& name) const {
  for (QTextBlock block = browser_->document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().anchorNames().contains(name)) return true;
    }
  }
  return false;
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

QPoint HelpWindow::Place(const QRect& game, int keep_clear_to, const QSize& help,
                         const QRect& screen) {
  const int top = std::clamp(game.top(), screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - help.height()));
  const int right = game.right() + 1 + kGap;
  if (right + help.width() <= screen.right() + 1) return QPoint(right, top);
  const int left = game.left() - kGap - help.width();
  if (left >= screen.left()) return QPoint(left, top);
  // No room beside the game: over it, centred, with the game's menu bar left free.
  const int x = std::clamp(game.center().x() - help.width() / 2, screen.left(),
                           std::max(screen.left(), screen.right() + 1 - help.width()));
  const int centred = game.center().y() - help.height() / 2;
  const int y = std::min(std::max(centred, keep_clear_to),
                         std::max(keep_clear_to, screen.bottom() + 1 - help.height()));
  return QPoint(x, y);
}

void HelpWindow::PlaceByGame(int menu_bottom) {
  placed_ = true;
  const QWidget* game = parentWidget();
  const QScreen* screen = game ? game->screen() : QGuiApplication::primaryScreen();
  if (!game || !screen) return;
  const int keep_clear_to = game->mapToGlobal(QPoint(0, menu_bottom)).y();
  // Before it is first shown its own frame is not known yet: the game window's is the
  // same.
  const QSize frame = game->frameGeometry().size() - game->size();
  move(Place(game->frameGeometry(), keep_clear_to, size() + frame, screen->availableGeometry()));
}

}  // namespace qtui
