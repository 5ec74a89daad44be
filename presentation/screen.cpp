/*
 * Draws the intro's shrinking picture and the title, and keeps two separate off-screen copies of
 * canvas areas, one for the snapshot and one for the notices. Each restore puts back what the
 * matching save last stored, so the save has to come first.
 */
#include "presentation/screen.h"

#include "platform/raster.h"
#include "presentation/sheet_layout.h"

namespace {

using plat::RasterOp;

constexpr int kIntroStripStep = 8;

// The off-screen images are sized on every use; an unchanged size keeps their pixels.
plat::Bitmap& Sized(plat::TImage& image, const plat::Rect& r) {
  image.SetSize(r.w, r.h);
  return image.Picture;
}

}  // namespace

// The picture shrinks towards the point (half_width, half_height): step 0 fills twice the half
// sizes from the origin, and step kIntroSteps leaves no size at all. Halfway, a half_width of 320
// gives x 160 and width 320. The source view moves down 8 rows a step.
void DrawIntroFrame(const Screen& screen, int step, int half_width, int half_height) {
  const int n = step;
  plat::StretchBlt(screen.canvas, half_width * n / kIntroSteps, half_height * n / kIntroSteps,
                   2 * half_width * (kIntroSteps - n) / kIntroSteps,
                   2 * half_height * (kIntroSteps - n) / kIntroSteps, screen.sheet, sheet::kStripX,
                   kIntroStripStep * n, sheet::kSymbolSize, sheet::kSymbolSize, RasterOp::SRCCOPY);
}

void DrawTitle(const Screen& screen) {
  const plat::Rect& to = window::kTitle;
  const plat::Rect& title = sheet::kTitle;
  plat::BitBlt(screen.canvas, to.x, to.y, to.w, to.h, screen.sheet, title.x,
               title.y + sheet::kTitleMaskOffset, RasterOp::SRCAND);
  plat::BitBlt(screen.canvas, to.x, to.y, to.w, to.h, screen.sheet, title.x, title.y,
               RasterOp::SRCPAINT);
}

void SnapshotScreen(const Screen& screen) {
  const plat::Rect& r = window::kSnapshot;
  plat::BitBlt(Sized(screen.snapshot, r), 0, 0, r.w, r.h, screen.canvas, r.x, r.y,
               RasterOp::SRCCOPY);
}

void RestoreScreen(const Screen& screen) {
  const plat::Rect& r = window::kSnapshot;
  // Uses the same rectangle as the save, so Sized leaves the stored pixels in place.
  plat::BitBlt(screen.canvas, r.x, r.y, r.w, r.h, Sized(screen.snapshot, r), 0, 0,
               RasterOp::SRCCOPY);
}

void SaveNoticeArea(const Screen& screen) {
  const plat::Rect& r = window::kNoticeArea;
  plat::BitBlt(Sized(screen.under_notice, r), 0, 0, r.w, r.h, screen.canvas, r.x, r.y,
               RasterOp::SRCCOPY);
}

void RestoreNoticeArea(const Screen& screen) {
  const plat::Rect& r = window::kNoticeArea;
  plat::BitBlt(screen.canvas, r.x, r.y, r.w, r.h, Sized(screen.under_notice, r), 0, 0,
               RasterOp::SRCCOPY);
}
