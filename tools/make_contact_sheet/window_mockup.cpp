/*
 * Rebuilds the game window as a still picture from pieces of the sprite sheet. DrawWindow works
 * back to front on a plat::Bitmap with raster operations, each piece covering what was drawn
 * before it, then converts the result to a QImage so that QPainter can add the labels and buttons.
 * DrawIntroEnd takes the shorter path of a stretched background and a masked title, without
 * controls.
 */
#include "tools/make_contact_sheet/window_mockup.h"

#include <QPainter>

#include "platform/raster.h"
#include "tools/art_layout/art_layout.h"
#include "tools/make_contact_sheet/bitmap_image.h"

namespace art {
namespace {

using plat::RasterOp;

void Copy(plat::Bitmap& window, int x, int y, const plat::Bitmap& sheet, const Box& from) {
  plat::BitBlt(window, x, y, from.w, from.h, sheet, from.x, from.y, RasterOp::SRCCOPY);
}

// Digits are peeled off from the ones upwards, so position 0 gets the ones digit: 47 yields 7, 4,
// 0, 0, 0. The value must not be negative, since % would then give a negative digit; above 99999
// the leading digits are dropped.
void DrawCounter(plat::Bitmap& window, const plat::Bitmap& sheet, int value, int plate_y) {
  for (int i = 0; i < 5; ++i) {
    Copy(window, CounterDigitX(i), CounterDigitY(plate_y), sheet, DigitBox(value % 10));
    value /= 10;
  }
}

// The notice as the game composes it: mask AND, picture OR, both stretched.
void DrawNotice(plat::Bitmap& window, const plat::Bitmap& sheet, const MaskedBox& notice) {
  const Box& a = kNoticeArea;
  const Box& pic = notice.picture;
  const Box mask = notice.Mask();
  // The AND must come first: it blackens the notice's shape and keeps the window where the mask is
  // white. The OR then fills that hole, and the picture's black surroundings change nothing. In
  // reverse order the AND would wipe out the picture.
  plat::StretchBlt(window, a.x, a.y, a.w, a.h, sheet, mask.x, mask.y, mask.w, mask.h,
                   RasterOp::SRCAND);
  plat::StretchBlt(window, a.x, a.y, a.w, a.h, sheet, pic.x, pic.y, pic.w, pic.h,
                   RasterOp::SRCPAINT);
}

const MaskedBox* NoticeBox(Notice notice) {
  switch (notice) {
    case Notice::kBonus:
      return &kBonusNotice;
    case Notice::kGameOver:
      return &kGameOverNotice;
    case Notice::kBigWin:
      return &kBigWinNotice;
    case Notice::kSave:
      return &kSaveNotice;
    case Notice::kLoad:
      return &kLoadNotice;
    // There is no default case, so a compiler that checks switches over enums can report a Notice
    // without a box.
    case Notice::kNone:
      break;
  }
  return nullptr;
}

// The controls the window shows over its drawing: the two labels and the buttons.
void DrawControls(QImage& image) {
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  QFont label("IPAGothic");
  label.setPixelSize(16);
  p.setFont(label);
  p.setPen(Qt::white);
  p.drawText(QRect(kScoreLabel.x, kScoreLabel.y, kScoreLabel.w, kScoreLabel.h),
             Qt::AlignLeft | Qt::AlignTop, "SCORE");
  p.drawText(QRect(kHiScoreLabel.x, kHiScoreLabel.y, kHiScoreLabel.w, kHiScoreLabel.h),
             Qt::AlignLeft | Qt::AlignTop, "HI-SCORE");
  const char* captions[3] = {"MAXBET", "BET", "START"};
  QFont button("IPAPGothic");
  button.setPixelSize(16);
  p.setFont(button);
  for (int i = 0; i < 3; ++i) {
    const QRect r(kButtons[i].x, kButtons[i].y, kButtons[i].w, kButtons[i].h);
    p.fillRect(r, QColor(0xD4, 0xD0, 0xC8));
    p.setPen(Qt::white);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // The dark edges come after the white ones and take the two corners they share. QRect's right
    // and bottom are the last pixels inside, so the bevel stays within the button.
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, captions[i]);
  }
}

}  // namespace

QImage DrawWindow(const plat::Bitmap& sheet, const Scene& scene) {
  plat::Bitmap window(kClientWidth, kClientHeight);
  plat::FillRect(window, plat::Rect{0, 0, 630, 440}, kNavy);
  Copy(window, kBoardX, kBoardY, sheet, kBoard);
  Copy(window, kPlateX, kScorePlateY, sheet, kCounterPlate);
  Copy(window, kPlateX, kHiScorePlateY, sheet, kCounterPlate);
  DrawCounter(window, sheet, scene.credits, kScorePlateY);
  DrawCounter(window, sheet, scene.hiscore, kHiScorePlateY);
  for (int i = 0; i < kLampCount; ++i)
    Copy(window, LampX(i), kLampY, sheet, LampBox((scene.lit_lamps >> i) & 1u));
  // Markers overlap the board's edge, so they follow the board. Their pictures already contain the
  // board beneath them, which is why a plain copy without a mask is enough.
  for (int line = 1; line <= kLineCount; ++line) {
    const Box at = MarkerAt(line);
    Copy(window, at.x, at.y, sheet, MarkerBox((scene.lit_markers >> (line - 1)) & 1u, line));
  }
  for (int cell = 0; cell < 9; ++cell)
    Copy(window, CellX(cell), CellY(cell), sheet, Box{0, scene.strip_y[cell], 64, 64});
  if (const MaskedBox* notice = NoticeBox(scene.notice)) DrawNotice(window, sheet, *notice);
  QImage image = ToImage(window);
  DrawControls(image);
  return image;
}

QImage DrawIntroEnd(const plat::Bitmap& sheet) {
  plat::Bitmap window(kClientWidth, kClientHeight);
  plat::FillRect(window, window.Bounds(), kNavy);
  // The 64 x 64 view is stretched by different factors, about 9.7 across and 6.7 down.
  plat::StretchBlt(window, 0, 0, kClientWidth, kClientHeight, sheet, 0, 0, 64, 64,
                   RasterOp::SRCCOPY);
  const Box mask = kTitle.Mask();
  const Box& pic = kTitle.picture;
  plat::BitBlt(window, kTitleX, kTitleY, mask.w, mask.h, sheet, mask.x, mask.y, RasterOp::SRCAND);
  plat::BitBlt(window, kTitleX, kTitleY, pic.w, pic.h, sheet, pic.x, pic.y, RasterOp::SRCPAINT);
  return ToImage(window);
}

}  // namespace art
