#include "platform/qt/help_window.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/help_file_reader.h"

namespace qtui {

namespace {
constexpr int kWidth = 520;
constexpr int kHeight = 560;
constexpr int kGap = 8;
}  // namespace

HelpWindow::HelpWindow(QWidget* game)
    : QWidget(game, Qt::Window), browser_(new QTextBrowser(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  browser_->setOpenExternalLinks(true);
  resize(kWidth, kHeight);
}

void HelpWindow::ShowFile(const std::string& path, int menu_bottom) {
  // Opened by the bytes of its path: a folder named in no encoding still has the file.
  const QString name = QFile::decodeName(QByteArray::fromStdString(path)).section('/', -1);
  const HelpFileRead read = ReadHelpFile(path);
  if (read.outcome == HelpFileRead::Outcome::kRead) {
    // The help file is HTML whatever its name says; its own charset, else UTF-8.
    const QByteArray bytes = QByteArray::fromStdString(read.html);
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    if (!decoder.isValid()) decoder = QStringDecoder(QStringDecoder::Utf8);
    browser_->setSource(QUrl());
    browser_->setHtml(decoder.decode(bytes));
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? name : title);
  } else {
    // Better than reading any file: one larger or more intricate than a help file can
    // need is refused, with the reason, before it is read or laid out (see
    // help_file_reader.h).
    const QString escaped = name.toHtmlEscaped();
    QString message = QStringLiteral("ヘルプファイル %1 が見つかりません").arg(escaped);
    if (read.outcome == HelpFileRead::Outcome::kTooLarge) {
      message = QStringLiteral("ヘルプファイル %1 は大きすぎて表示できません").arg(escaped);
    } else if (read.outcome == HelpFileRead::Outcome::kTooComplex) {
      message = QStringLiteral("ヘルプファイル %1 は複雑すぎて表示できません").arg(escaped);
    }
    browser_->setSource(QUrl());
    browser_->setHtml(QStringLiteral("<p>%1</p>").arg(message));
    setWindowTitle(name);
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
