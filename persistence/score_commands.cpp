// The Save and Load menu commands: a notice plate on the board for two seconds, during
// which the game handles nothing, then the score file.

#include "app/program.h"
#include "app/zandorik40.h"
#include "components/Stopw.h"
#include "persistence/score_file.h"
#include "platform/raster.h"
#include "presentation/notices.h"
#include "presentation/screen.h"

namespace {

constexpr std::int32_t kNoticeHoldMs = 2000;

struct Plate {
  int pictureX, pictureY;
  int maskX, maskY;
};
constexpr Plate kSavePlate{430, 300, 430, 350};
constexpr Plate kLoadPlate{430, 400, 430, 450};
constexpr int kPlateWidth = 148;
constexpr int kPlateHeight = 48;

// Straight onto the window, stretched over the notice area: the mask clears the plate's
// shape to black, the picture paints it in.
void DrawPlate(Program& p, const Plate& plate) {
  plat::Bitmap& window = p.Form1->Canvas;
  const plat::Bitmap& sheet = p.SheetBitmap();
  const plat::Rect& a = kNoticeArea;
  plat::StretchBlt(window, a.x, a.y, a.w, a.h, sheet, plate.maskX, plate.maskY, kPlateWidth,
                   kPlateHeight, plat::RasterOp::SRCAND);
  plat::StretchBlt(window, a.x, a.y, a.w, a.h, sheet, plate.pictureX, plate.pictureY, kPlateWidth,
                   kPlateHeight, plat::RasterOp::SRCPAINT);
}

}  // namespace

// When the file cannot be written, the save plate stays on the board and the notice timer
// stays stopped until something else draws there or starts it.
void TForm1::gamesaveClick() {
  Program& p = program_;
  StopNoticeTimer(p);
  SaveNoticeArea(p);
  DrawPlate(p, kSavePlate);
  // Save counts its two seconds from when the plate is up.
  WaitMilliseconds(StopWatch1, p.platform, kNoticeHoldMs);
  SaveScores(p);
  RestoreNoticeArea(p);
  StartNoticeTimer(p);
}

// When the file cannot be read, the load plate stays on the board, the notice timer stays
// stopped and Load stays enabled; a byte already read stays merged.
void TForm1::gameloadClick() {
  Program& p = program_;
  // Load counts its two seconds from before the plate is drawn.
  StopWatch1.Start();
  StopNoticeTimer(p);
  SaveNoticeArea(p);
  DrawPlate(p, kLoadPlate);
  WaitUntilElapsed(StopWatch1, p.platform, kNoticeHoldMs);
  LoadScores(p);
}
