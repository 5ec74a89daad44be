#include "presentation/screen.h"

#include "app/program.h"
#include "app/zandorik40.h"
#include "platform/raster.h"
#include "presentation/reels.h"

namespace {

using plat::RasterOp;

constexpr int kIntroSteps = 28;  // 29 frames: step 28 (nothing yet) down to 0 (all)
constexpr int kIntroStripStep = 8;
constexpr int kFanfareCue = 6;

// The off-screen images are sized on every use; an unchanged size keeps their pixels.
plat::Bitmap& Sized(plat::TImage& image, const plat::Rect& r) {
  image.SetSize(r.w, r.h);
  return image.Picture;
}

}  // namespace

void TForm1::FormPaint() {
  Program& p = program();
  if (p.State.FirstPaintDone == 0) {
    PlayIntro(p);
    p.State.FirstPaintDone = 1;
  } else {
    // Kept on purpose: a repaint shows the last snapshot, not what was drawn since.
    RestoreScreen(p);
  }
}

void PlayIntro(Program& p) {
  plat::Bitmap& canvas = p.Form1->Canvas;
  const plat::Bitmap& sheet = p.SheetBitmap();
  const int half_w = p.Form1->ClientWidth() / 2;
  const int half_h = p.Form1->ClientHeight() / 2;
  // The strip grows from the centre while its view slides up 8 rows a frame, so the
  // symbols roll down through the picture and it ends on the copy of symbol 7. An odd
  // client size leaves its last column or row in the background.
  for (int n = kIntroSteps; n >= 0; --n) {
    WaitFrame(p);
    plat::StretchBlt(canvas, half_w * n / kIntroSteps, half_h * n / kIntroSteps,
                     2 * half_w * (kIntroSteps - n) / kIntroSteps,
                     2 * half_h * (kIntroSteps - n) / kIntroSteps, sheet, sheet::kStripX,
                     kIntroStripStep * n, sheet::kSymbolSize, sheet::kSymbolSize,
                     RasterOp::SRCCOPY);
  }
  const plat::Rect& to = window::kTitle;
  const plat::Rect& title = sheet::kTitle;
  plat::BitBlt(canvas, to.x, to.y, to.w, to.h, sheet, title.x, title.y + sheet::kTitleMaskOffset,
               RasterOp::SRCAND);
  plat::BitBlt(canvas, to.x, to.y, to.w, to.h, sheet, title.x, title.y, RasterOp::SRCPAINT);
  SnapshotScreen(p);
  PlayCue(p, kFanfareCue);
}

void SnapshotScreen(Program& p) {
  const plat::Rect& r = window::kSnapshot;
  plat::BitBlt(Sized(p.Form1->Image3, r), 0, 0, r.w, r.h, p.Form1->Canvas, r.x, r.y,
               RasterOp::SRCCOPY);
}

void RestoreScreen(Program& p) {
  const plat::Rect& r = window::kSnapshot;
  plat::BitBlt(p.Form1->Canvas, r.x, r.y, r.w, r.h, Sized(p.Form1->Image3, r), 0, 0,
               RasterOp::SRCCOPY);
}

void SaveNoticeArea(Program& p) {
  const plat::Rect& r = window::kNoticeArea;
  plat::BitBlt(Sized(p.Form1->Image2, r), 0, 0, r.w, r.h, p.Form1->Canvas, r.x, r.y,
               RasterOp::SRCCOPY);
}

void RestoreNoticeArea(Program& p) {
  const plat::Rect& r = window::kNoticeArea;
  plat::BitBlt(p.Form1->Canvas, r.x, r.y, r.w, r.h, Sized(p.Form1->Image2, r), 0, 0,
               RasterOp::SRCCOPY);
}
