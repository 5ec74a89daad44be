/*
 * Assembles the sheet by asking the picture makers for finished images and copying each into its
 * box from the art layout. Masked art takes two boxes, one for the picture and one for its mask.
 */
#include "tools/make_sheet/sheet.h"

#include <QPainter>

#include "tools/art_layout/art_layout.h"
#include "tools/make_sheet/board_art.h"
#include "tools/make_sheet/counter_art.h"
#include "tools/make_sheet/lamps.h"
#include "tools/make_sheet/notices.h"
#include "tools/make_sheet/paint_kit.h"
#include "tools/make_sheet/symbols.h"

namespace art {
namespace {

void Place(QImage& sheet, const Box& box, const QImage& picture) {
  // Pictures are copied without scaling, so the sizes must agree; the assertion checks this only
  // in builds that keep assertions.
  Q_ASSERT(picture.width() == box.w && picture.height() == box.h);
  QPainter p(&sheet);
  // Source mode replaces the sheet's pixels instead of blending with them.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(box.x, box.y, picture);
}

void PlaceMasked(QImage& sheet, const MaskedBox& box, const MaskedArt& art) {
  Place(sheet, box.picture, art.picture);
  Place(sheet, box.Mask(), art.mask);
}

}  // namespace

QImage BuildSheet() {
  QImage sheet = SolidImage(kSheetWidth, kSheetHeight, Qt::black);
  Place(sheet, kStrip, MakeSymbolStrip());
  for (int d = 0; d < 10; ++d) Place(sheet, DigitBox(d), MakeDigit(d));
  for (bool lit : {false, true}) Place(sheet, LampBox(lit), MakeLamp(lit));
  // Drawn once and kept, because every marker is made from this same board image.
  const QImage board = MakeBoard();
  Place(sheet, kBoard, board);
  for (int line = 1; line <= kLineCount; ++line)
    for (bool lit : {false, true}) Place(sheet, MarkerBox(lit, line), MakeMarker(lit, line, board));
  Place(sheet, kCounterPlate, MakeCounterPlate());
  PlaceMasked(sheet, kGameOverNotice, MakeGameOverNotice());
  PlaceMasked(sheet, kBonusNotice, MakeBonusNotice());
  PlaceMasked(sheet, kBigWinNotice, MakeBigWinNotice());
  PlaceMasked(sheet, kSaveNotice, MakeSaveNotice());
  PlaceMasked(sheet, kLoadNotice, MakeLoadNotice());
  PlaceMasked(sheet, kTitle, MakeTitle());
  return sheet;
}

}  // namespace art
