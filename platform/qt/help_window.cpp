#include "platform/qt/help_window.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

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
  browser_->setOpenExternalLinks(true);
  resize(kWidth, kHeight);
}

void HelpWindow::ShowFile(const QString& path, int menu_bottom) {
  const QFileInfo file(path);
  if (file.isFile() && file.isReadable()) {
    const QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    // The help file is HTML whatever its name says.
    if (browser_->source() == url) {
      browser_->reload();
    } else {
      browser_->setSource(url, QTextDocument::HtmlResource);
    }
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? file.fileName() : title);
  } else {
    browser_->setSource(QUrl());
    browser_->setHtml(QStringLiteral("<p>ヘルプファイル %1 が見つかりません</p>")
                          .arg(file.fileName().toHtmlEscaped()));
    setWindowTitle(file.fileName());
  }
  browser_->verticalScrollBar()->setValue(0);
  browser_->horizontalScrollBar()->setValue(0);
  if (!placed_) PlaceByGame(menu_bottom);
  show();
  raise();
  activateWindow();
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
