/*
 * Chooses, blinks and removes the plates over the board. NoticeFor derives a kind from the game
 * state, and ShowNotice turns each call into either a plate composed on the canvas or the saved
 * board put back. NoticePhase and NoticeShown carry the blink between calls, and the screen's
 * under_notice image holds the covered pixels.
 */
#include "presentation/notices.h"

#include "platform/raster.h"
#include "presentation/board.h"
#include "presentation/screen.h"
#include "presentation/sheet_layout.h"

namespace {

using plat::RasterOp;

const plat::Rect* NoticePicture(std::int32_t kind) {
  switch (kind) {
    case kBonusNotice:
      return &sheet::kBonusNotice;
    case kGameOverNotice:
      return &sheet::kGameOverNotice;
    case kBigWinNotice:
      return &sheet::kBigWinNotice;
    default:
      return nullptr;
  }
}

}  // namespace

void ComposeNotice(const Screen& screen, std::int32_t sourceX, std::int32_t sourceY, std::int32_t x,
                   std::int32_t y, std::int32_t width, std::int32_t height) {
  // Has to run before the plate reaches the canvas, or the plate itself would be saved. It saves
  // the fixed notice area, whatever rectangle was passed in.
  SaveNoticeArea(screen);
  plat::Bitmap& canvas = screen.canvas;
  const plat::Bitmap& sheet = screen.sheet;
  screen.plate.SetSize(width, height);
  plat::Bitmap& buffer = screen.plate.Picture;
  const int plate_w = sheet::kGameOverNotice.w;
  const int plate_h = sheet::kGameOverNotice.h;
  // The plate is masked onto a copy of what lies under it, so the window never shows
  // the black cut-out of the mask step.
  plat::BitBlt(buffer, 0, 0, width, height, canvas, x, y, RasterOp::SRCCOPY);
  // The AND keeps the board where the mask is white and clears it where black; the OR below then
  // adds the picture, whose surround must be black to leave the board unchanged.
  plat::StretchBlt(buffer, 0, 0, width, height, sheet, sourceX, sourceY + sheet::kNoticeMaskOffset,
                   plate_w, plate_h, RasterOp::SRCAND);
  plat::StretchBlt(buffer, 0, 0, width, height, sheet, sourceX, sourceY, plate_w, plate_h,
                   RasterOp::SRCPAINT);
  plat::BitBlt(canvas, x, y, width, height, buffer, 0, 0, RasterOp::SRCCOPY);
}

void ShowNotice(const Screen& screen, GameState& s, std::int32_t kind) {
  const plat::Rect* picture = NoticePicture(kind);
  if (!picture) return;
  // The phase flips first: 0 becomes 1 and shows the plate, 1 becomes 0 and removes it.
  s.NoticePhase = s.NoticePhase == 0 ? 1 : 0;
  if (s.NoticePhase == 0) {
    if (s.NoticeShown == 1) {
      // Done for every kind, since the kind may have changed after a bonus plate lit the lamps.
      DrawLamps(screen, 0, 0);
      RestoreNoticeArea(screen);
      s.NoticeShown = 0;
    }
    return;
  }
  if (kind == kBonusNotice) DrawLamps(screen, 1, 0);
  const plat::Rect& area = window::kNoticeArea;
  ComposeNotice(screen, picture->x, picture->y, area.x, area.y, area.w, area.h);
  s.NoticeShown = 1;
}

std::int32_t NoticeFor(const GameState& s) {
  // Tested first, so with no credits, bet or payout left, game over wins even in bonus mode.
  if (s.Credits == 0 && s.BetLines == 0 && s.PayoutPending == 0) return kGameOverNotice;
  if (s.BonusMode == 1 && s.BonusNoticeDelay == 0 && s.PayoutPending < 1) return kBonusNotice;
  if (s.FanfareKind > 1 && s.PayoutPending > 0) return kBigWinNotice;
  return kNoNotice;
}

void TakeNoticeOff(const Screen& screen, GameState& s) {
  s.NoticePhase = 0;
  if (s.NoticeShown == 1) {
    RestoreNoticeArea(screen);
    s.NoticeShown = 0;
  }
}

// The mask clears the plate's shape to black, the picture paints it in.
void DrawPlate(const Screen& screen, const plat::Rect& picture) {
  // Nothing is saved here and NoticeShown stays as it is, so a caller that wants the board back
  // must save the area beforehand.
  const plat::Rect& a = window::kNoticeArea;
  plat::StretchBlt(screen.canvas, a.x, a.y, a.w, a.h, screen.sheet, picture.x,
                   picture.y + sheet::kNoticeMaskOffset, picture.w, picture.h,
                   plat::RasterOp::SRCAND);
  plat::StretchBlt(screen.canvas, a.x, a.y, a.w, a.h, screen.sheet, picture.x, picture.y, picture.w,
                   picture.h, plat::RasterOp::SRCPAINT);
}
