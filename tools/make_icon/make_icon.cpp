// Makes the desktop icon from the game's own art: the red 7 of the sprite sheet's
// symbol strip, enlarged by whole pixels so it stays crisp.
//
//   make_icon SHEET.bmp OUTPUT_DIR     writes OUTPUT_DIR/<n>x<n>/apps/zandorik.png

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_icon SHEET.bmp OUTPUT_DIR\n");
    return 2;
  }
  QImage sheet(QString::fromLocal8Bit(argv[1]));
  if (sheet.isNull() || sheet.width() < 64 || sheet.height() < 512) {
    std::fprintf(stderr, "make_icon: cannot read the sheet %s\n", argv[1]);
    return 1;
  }
  // Symbol 7, the red 7, sits at rows 448 to 511 of the strip.
  const QImage seven = sheet.copy(0, 448, 64, 64).convertToFormat(QImage::Format_RGB32);
  for (int size : {32, 48, 64, 128, 256}) {
    const QString dir = QString("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
    QDir().mkpath(dir);
    const QImage icon =
        seven.scaled(size, size, Qt::IgnoreAspectRatio,
                     size % 64 == 0 ? Qt::FastTransformation : Qt::SmoothTransformation);
    if (!icon.save(dir + "/zandorik.png", "PNG")) {
      std::fprintf(stderr, "make_icon: cannot write %s\n", qPrintable(dir));
      return 1;
    }
  }
  return 0;
}
