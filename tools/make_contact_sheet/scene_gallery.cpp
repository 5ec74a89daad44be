/*
 * Draws the game window in a set of made-up states and lays the pictures out as one labelled
 * gallery. Small builders fill a Scene, DrawWindow turns each Scene into an image, and
 * MakeSceneGallery gathers the images into sections for ComposeGallery. Fields that a builder
 * leaves alone keep the defaults of Scene, so changing those defaults changes these pictures too.
 */
#include "tools/make_contact_sheet/scene_gallery.h"

#include "tools/art_layout/art_layout.h"
#include "tools/make_contact_sheet/gallery.h"
#include "tools/make_contact_sheet/window_mockup.h"

namespace art {
namespace {

Scene InPlay() {
  Scene s;
  s.credits = 47;
  s.hiscore = 1000;
  s.lit_lamps = 1u << 3;
  s.lit_markers = 0b111;
  return s;
}

Scene BigWin() {
  Scene s;
  // Each number is the top row of a 64-row view into the strip, so symbol n stands still at 64 *
  // n. Cells 3 to 5 hold 448 = 7 * 64, the three sevens.
  const int ys[9] = {128, 320, 64, 448, 448, 448, 192, 384, 256};
  std::copy(std::begin(ys), std::end(ys), s.strip_y);
  s.credits = 123;
  s.hiscore = 1000;
  s.lit_lamps = 1u << 5;
  s.lit_markers = 0b1;
  s.notice = Notice::kBigWin;
  return s;
}

Scene Bonus() {
  Scene s;
  const int ys[9] = {192, 64, 192, 192, 192, 192, 320, 192, 128};
  std::copy(std::begin(ys), std::end(ys), s.strip_y);
  s.credits = 260;
  s.hiscore = 1000;
  s.lit_lamps = 0x7F;
  s.notice = Notice::kBonus;
  return s;
}

Scene Rolling() {
  Scene s;
  // Apart from 448 these are not multiples of 64, so the cells show parts of two symbols: 200
  // starts 8 rows into symbol 3.
  const int ys[9] = {8, 200, 448, 96, 328, 24, 264, 160, 408};
  std::copy(std::begin(ys), std::end(ys), s.strip_y);
  s.credits = 31;
  s.lit_markers = 0xFF;
  return s;
}

Scene WithNotice(Notice notice, int credits) {
  Scene s;
  s.credits = credits;
  s.notice = notice;
  return s;
}

// A cell with its surroundings, enlarged, showing the strip at view y.
QImage CellCloseUp(const plat::Bitmap& sheet, int y) {
  Scene s;
  s.strip_y[4] = y;
  // The whole window is drawn so that the crop brings the bezel along: 12 + 64 + 12 = 88 px a
  // side.
  const QImage window = DrawWindow(sheet, s);
  return Enlarge(window.copy(CellX(4) - 12, CellY(4) - 12, 88, 88), 3);
}

}  // namespace

QImage InPlayWindow(const plat::Bitmap& sheet) {
  return DrawWindow(sheet, InPlay());
}

QImage MakeSceneGallery(const plat::Bitmap& sheet) {
  std::vector<Section> sections;
  Section play{"ウィンドウ The window, 620×430 client (1×)", {}};
  play.tiles.push_back({"3 lines bet, chaser at lamp 3", InPlayWindow(sheet)});
  play.tiles.push_back({"reels rolling, 8 lines bet", DrawWindow(sheet, Rolling())});
  play.tiles.push_back({"big win: 7 7 7 on line 1", DrawWindow(sheet, BigWin())});
  play.tiles.push_back({"bonus game: all lamps lit", DrawWindow(sheet, Bonus())});
  play.tiles.push_back({"game over", DrawWindow(sheet, WithNotice(Notice::kGameOver, 0))});
  play.tiles.push_back({"intro: last picture and title", DrawIntroEnd(sheet)});
  play.tiles.push_back({"save", DrawWindow(sheet, WithNotice(Notice::kSave, 85))});
  play.tiles.push_back({"load", DrawWindow(sheet, WithNotice(Notice::kLoad, 85))});
  sections.push_back(play);

  Section bounce{"リール Reel views of the centre cell (3×): symbol 7 bouncing and the wrap", {}};
  // 448 is symbol 7 at rest. 458 reads rows 458 to 521, ten rows past the strip's 512 and into the
  // counter plate.
  for (int y : {432, 448, 456, 458, 8, 40, 296})
    bounce.tiles.push_back({QString("view y %1").arg(y), CellCloseUp(sheet, y)});
  sections.push_back(bounce);

  Section details{"細部 Details (3×)", {}};
  const QImage play_window = InPlayWindow(sheet);
  details.tiles.push_back({"top-left: markers 7, 2, 4 on the board's edge",
                           Enlarge(play_window.copy(70, 44, 150, 110), 3)});
  details.tiles.push_back(
      {"bottom-left: markers 3 and 8", Enlarge(play_window.copy(70, 290, 150, 106), 3)});
  details.tiles.push_back({"counters and labels", Enlarge(play_window.copy(394, 62, 214, 116), 3)});
  sections.push_back(details);

  return ComposeGallery("ZANDORIK — the window as the game draws it", sections, 1300);
}

}  // namespace art
