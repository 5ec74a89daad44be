// make_contact_sheet SHEET.bmp OUT_DIR: writes OUT_DIR/contact_sheet.png (every region of
// the sheet, enlarged and labelled) and OUT_DIR/window_preview.png (the window put
// together from the sheet as the game draws it).

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "tools/make_contact_sheet/bitmap_image.h"
#include "tools/make_contact_sheet/region_gallery.h"
#include "tools/make_contact_sheet/scene_gallery.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_contact_sheet SHEET.bmp OUT_DIR\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QImage sheet(QString::fromLocal8Bit(argv[1]));
  if (sheet.isNull()) {
    std::fprintf(stderr, "make_contact_sheet: cannot read %s\n", argv[1]);
    return 1;
  }
  const QDir out(QString::fromLocal8Bit(argv[2]));
  const plat::Bitmap bitmap = art::ToBitmap(sheet);
  const bool ok = art::MakeRegionGallery(sheet, art::InPlayWindow(bitmap))
                      .save(out.filePath("contact_sheet.png"), "PNG") &&
                  art::MakeSceneGallery(bitmap).save(out.filePath("window_preview.png"), "PNG");
  if (!ok) {
    std::fprintf(stderr, "make_contact_sheet: cannot write into %s\n", argv[2]);
    return 1;
  }
  return 0;
}
