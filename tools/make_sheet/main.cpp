// make_sheet OUTPUT.bmp: draws the game's sprite sheet and writes it as a 24-bit BMP.

#include <QGuiApplication>
#include <cstdio>

#include "tools/make_sheet/sheet.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sheet OUTPUT.bmp\n");
    return 2;
  }
  // No display is needed: the fonts and painting work on the offscreen platform.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QImage sheet = art::BuildSheet().convertToFormat(QImage::Format_RGB888);
  if (!sheet.save(QString::fromLocal8Bit(argv[1]), "BMP")) {
    std::fprintf(stderr, "make_sheet: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
