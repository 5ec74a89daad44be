// The yardstick for the game's start-up: a bare Qt 6 Widgets window of the game
// window's size with the same menu bar (the same menus and items, the same font and
// style), and nothing else: no sprite sheet, no sound, no game. It prints, like the
// game's start-up probe, the time from the launch to its first paint and its resident
// memory once it has been idle, then closes.
// Usage: bare_window [LAUNCH_NS] [IDLE_MS]
#include <QApplication>
#include <QFont>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "tests/support/process_probe.h"

namespace {

using testing_support::StatusKb;
using testing_support::WallMs;

class Client : public QWidget {
 public:
  using QWidget::QWidget;
  double first_paint_ms = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (first_paint_ms == 0) first_paint_ms = WallMs();
    QPainter(this).fillRect(rect(), QColor(0, 0, 128));
  }
};

}  // namespace

int main(int argc, char** argv) {
  const double main_at = WallMs();
  const double launched_at = argc > 1 ? std::strtod(argv[1], nullptr) / 1e6 : main_at;
  const int idle_ms = argc > 2 ? std::atoi(argv[2]) : 2000;
  int qt_argc = 1;
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QApplication app(qt_argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
  QFont menu_font(QStringLiteral("ＭＳ Ｐゴシック"));
  menu_font.setPixelSize(12);

  QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint);
  window.setWindowTitle(QStringLiteral("Form1"));
  auto* bar = new QMenuBar(&window);
  bar->setNativeMenuBar(false);
  bar->setFont(menu_font);
  QMenu* game = bar->addMenu(QStringLiteral("ゲーム(&G)"));
  game->setFont(menu_font);
  game->addAction(QStringLiteral("ゲーム開始(&N)"));
  game->addAction(QStringLiteral("ロード(&L)"))->setEnabled(false);
  game->addAction(QStringLiteral("セーブ(&S)"))->setEnabled(false);
  game->addSeparator();
  game->addAction(QStringLiteral("ゲーム終了(&X)"));
  QMenu* help = bar->addMenu(QStringLiteral("ヘルプ(&H)"));
  help->setFont(menu_font);
  help->addAction(QStringLiteral("ZANDORIK99ﾍﾙﾌﾟ"));
  help->addAction(QStringLiteral("バージョン(&V)"));
  const int bar_height = bar->sizeHint().height();
  bar->setGeometry(0, 0, 620, bar_height);
  auto* client = new Client(&window);
  client->setGeometry(0, bar_height, 620, 430 - bar_height);
  window.setFixedSize(620, 430);
  window.show();

  QTimer::singleShot(0, [&] {
    // The first paint has come when the window system showed the window.
    auto* wait = new QTimer(&app);
    QObject::connect(wait, &QTimer::timeout, [&, wait] {
      if (client->first_paint_ms == 0) return;
      wait->stop();
      QTimer::singleShot(idle_ms, [&] {
        std::printf(
            "launch_to_main_ms=%.1f main_to_first_paint_ms=%.1f "
            "launch_to_first_paint_ms=%.1f rss_idle_kb=%ld rss_peak_kb=%ld\n",
            main_at - launched_at, client->first_paint_ms - main_at,
            client->first_paint_ms - launched_at, StatusKb("VmRSS"), StatusKb("VmHWM"));
        std::fflush(stdout);
        QApplication::quit();
      });
    });
    wait->start(1);
  });
  return QApplication::exec();
}
