#include "platform/qt/help_window.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace qtui {

namespace {
constexpr int kWidth = 520;
constexpr int kHeight = 560;
constexpr int kGap = 8;
}  // namespace

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window), browser_(new QTextBrowser(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  browser_->setOpenExternalLinks(true);
  resize(kWidth, kHeight);
}

void HelpWindow::ShowFile(const QString& path, const QWidget* beside) {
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
  if (!placed_) PlaceBeside(beside);
  show();
  raise();
  activateWindow();
}

QString HelpWindow::ShownText() const {
  return browser_->toPlainText();
}

void HelpWindow::PlaceBeside(const QWidget* beside) {
  placed_ = true;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!beside || !screen) return;
  const QRect area = screen->availableGeometry();
  const QRect game = beside->frameGeometry();
  int x = game.right() + 1 + kGap;
  if (x + width() > area.right() + 1) x = game.left() - kGap - width();
  x = std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - width()));
  const int y =
      std::clamp(game.top(), area.top(), std::max(area.top(), area.bottom() + 1 - height()));
  move(x, y);
}

}  // namespace qtui
