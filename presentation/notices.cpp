#include "presentation/notices.h"

#include "app/program.h"
#include "app/zandorik40.h"
#include "platform/raster.h"
#include "presentation/board.h"
#include "presentation/screen.h"
#include "presentation/sheet_layout.h"

namespace {

using plat::RasterOp;

constexpr std::uint32_t kBlinkMs = 600;

enum NoticeKind : std::int32_t { kBonus = 1, kGameOver = 2, kBigWin = 3 };

const plat::Rect* NoticePicture(std::int32_t kind) {
  switch (kind) {
    case kBonus:
      return &sheet::kBonusNotice;
    case kGameOver:
      return &sheet::kGameOverNotice;
    case kBigWin:
      return &sheet::kBigWinNotice;
    default:
      return nullptr;
  }
}

}  // namespace

void ComposeNotice(Program& p, std::int32_t sourceX, std::int32_t sourceY, std::int32_t x,
                   std::int32_t y, std::int32_t width, std::int32_t height) {
  SaveNoticeArea(p);
  plat::Bitmap& canvas = p.Form1->Canvas;
  const plat::Bitmap& sheet = p.SheetBitmap();
  p.Form1->Image1.SetSize(width, height);
  plat::Bitmap& buffer = p.Form1->Image1.Picture;
  const int plate_w = sheet::kGameOverNotice.w;
  const int plate_h = sheet::kGameOverNotice.h;
  // The plate is masked onto a copy of what lies under it, so the window never shows
  // the black cut-out of the mask step.
  plat::BitBlt(buffer, 0, 0, width, height, canvas, x, y, RasterOp::SRCCOPY);
  plat::StretchBlt(buffer, 0, 0, width, height, sheet, sourceX, sourceY + sheet::kNoticeMaskOffset,
                   plate_w, plate_h, RasterOp::SRCAND);
  plat::StretchBlt(buffer, 0, 0, width, height, sheet, sourceX, sourceY, plate_w, plate_h,
                   RasterOp::SRCPAINT);
  plat::BitBlt(canvas, x, y, width, height, buffer, 0, 0, RasterOp::SRCCOPY);
}

void ShowNotice(Program& p, std::int32_t kind) {
  const plat::Rect* picture = NoticePicture(kind);
  if (!picture) return;
  GameState& s = p.State;
  s.NoticePhase = s.NoticePhase == 0 ? 1 : 0;
  if (s.NoticePhase == 0) {
    if (s.NoticeShown == 1) {
      DrawLamps(p, 0, 0);
      RestoreNoticeArea(p);
      s.NoticeShown = 0;
    }
    return;
  }
  if (kind == kBonus) DrawLamps(p, 1, 0);
  const plat::Rect& area = window::kNoticeArea;
  ComposeNotice(p, picture->x, picture->y, area.x, area.y, area.w, area.h);
  s.NoticeShown = 1;
}

void TForm1::Timer_messTimer() {
  Program& p = program();
  const GameState& s = p.State;
  // The kind is chosen anew at every tick; a tick that finds a notice on only takes it
  // off, whichever notice the state now calls for.
  if (s.Credits == 0 && s.BetLines == 0 && s.PayoutPending == 0) {
    ShowNotice(p, kGameOver);
  } else if (s.BonusMode == 1 && s.BonusNoticeDelay == 0 && s.PayoutPending < 1) {
    ShowNotice(p, kBonus);
  } else if (s.FanfareKind > 1 && s.PayoutPending > 0) {
    ShowNotice(p, kBigWin);
  }
}

void StartNoticeTimer(Program& p) {
  p.Form1->Timer_mess.SetInterval(kBlinkMs);
}

void StopNoticeTimer(Program& p) {
  GameState& s = p.State;
  p.Form1->Timer_mess.SetInterval(0);
  s.NoticePhase = 0;
  if (s.NoticeShown == 1) {
    RestoreNoticeArea(p);
    s.NoticeShown = 0;
  }
}
