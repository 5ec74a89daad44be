/*
 * Builds the contact sheet by cutting regions out of the sprite sheet at the places art_layout.h
 * gives, enlarging the small ones and grouping them into titled sections. The sections appear in
 * the order they are pushed, and ComposeGallery lays them out at the end. The window picture comes
 * ready-made from the caller and goes first.
 */
#include "tools/make_contact_sheet/region_gallery.h"

#include "tools/art_layout/art_layout.h"
#include "tools/make_contact_sheet/gallery.h"

namespace art {
namespace {

// QImage::copy accepts a box reaching past the image and fills the outside part with zero pixels,
// so a smaller sheet still yields a tile of full size.
QImage Cut(const QImage& sheet, const Box& b) {
  return sheet.copy(b.x, b.y, b.w, b.h);
}

QString At(const Box& b) {
  return QString("(%1,%2) %3×%4").arg(b.x).arg(b.y).arg(b.w).arg(b.h);
}

// Indexed by symbol number; entry 0 is a filler because symbols count from 1.
const char* kSymbolNames[8] = {
    "",           "1 チェリー 10", "2 レモン 8", "3 スイカ 20 (ボーナス)",
    "4 プラム 8", "5 BAR 100",     "6 ベル 15",  "7 セブン 200"};

}  // namespace

QImage MakeRegionGallery(const QImage& sheet, const QImage& window) {
  std::vector<Section> sections;
  sections.push_back({"ウィンドウ The window as the game draws it (1×; more in window_preview.png)",
                      {{"board, cells, counters, lamps and markers", window}}});

  Section symbols{"シンボル帯 Symbol strip " + At(kStrip) + "  (3×)", {}};
  // Box 0 is the strip's top cell, so it can be compared with symbol 7 at the end of the row.
  symbols.tiles.push_back({"rows 0–63 = copy of 7", Enlarge(Cut(sheet, SymbolBox(0)), 3)});
  for (int s = 1; s <= kSymbolCount; ++s)
    symbols.tiles.push_back({kSymbolNames[s], Enlarge(Cut(sheet, SymbolBox(s)), 3)});
  sections.push_back(symbols);

  Section digits{"数字 Digits (64, 36d) 24×36  (4×)", {}};
  for (int d = 0; d < 10; ++d)
    digits.tiles.push_back({QString::number(d), Enlarge(Cut(sheet, DigitBox(d)), 4)});
  sections.push_back(digits);

  Section lamps{"ランプ Lamps  (3×)", {}};
  lamps.tiles.push_back({"unlit " + At(LampBox(false)), Enlarge(Cut(sheet, LampBox(false)), 3)});
  lamps.tiles.push_back({"lit " + At(LampBox(true)), Enlarge(Cut(sheet, LampBox(true)), 3)});
  lamps.tiles.push_back(
      {"counter plate " + At(kCounterPlate), Enlarge(Cut(sheet, kCounterPlate), 3)});
  sections.push_back(lamps);

  // The coordinates in this heading are typed in, unlike those from At, so a change of layout must
  // be repeated here. The digits heading is the same.
  Section markers{"ラインマーカー Line markers, unlit (88, 24(L−1)) and lit (112, 24(L−1))  (4×)",
                  {}};
  for (bool lit : {false, true})
    for (int line = 1; line <= kLineCount; ++line)
      markers.tiles.push_back({QString("%1 %2").arg(line).arg(lit ? "lit" : "unlit"),
                               Enlarge(Cut(sheet, MarkerBox(lit, line)), 4)});
  sections.push_back(markers);

  Section board{"盤面 Board " + At(kBoard) + "  (2×)", {}};
  board.tiles.push_back({"board", Enlarge(Cut(sheet, kBoard), 2)});
  sections.push_back(board);

  const std::pair<const char*, MaskedBox> masked[] = {{"game over", kGameOverNotice},
                                                      {"bonus", kBonusNotice},
                                                      {"big win", kBigWinNotice},
                                                      {"save", kSaveNotice},
                                                      {"load", kLoadNotice}};
  Section notices{"お知らせ Notices 290×48, shown at 296×88: picture and mask (2×)", {}};
  Section plates{"セーブ・ロード Save and load plates 148×48, shown at 296×88 (2×)", {}};
  for (const auto& [name, box] : masked) {
    // The picture's width picks the section: whatever is as wide as the save notice goes to the
    // plates, the rest to the notices.
    Section& into = box.picture.w == kSaveNotice.picture.w ? plates : notices;
    into.tiles.push_back(
        {QString("%1 %2").arg(name, At(box.picture)), Enlarge(Cut(sheet, box.picture), 2)});
    // Pushed right after its picture so the two stand side by side. Doubled, a 290-pixel notice is
    // 580 wide; a third tile would end at 1784, past the 1684 limit, so each notice gets its own
    // row.
    into.tiles.push_back({QString("%1 mask").arg(name), Enlarge(Cut(sheet, box.Mask()), 2)});
  }
  // push_back copies the section, so this has to wait until the loop has added the tiles.
  sections.push_back(notices);
  sections.push_back(plates);

  Section title{"タイトル Title (1×)", {}};
  // Title pictures stay at 1×: two 580-pixel tiles share a row, ending at 1190.
  title.tiles.push_back({"title " + At(kTitle.picture), Cut(sheet, kTitle.picture)});
  title.tiles.push_back({"title mask " + At(kTitle.Mask()), Cut(sheet, kTitle.Mask())});
  sections.push_back(title);

  Section whole{"シート全体 The whole sheet and the strip (1×)", {}};
  whole.tiles.push_back(
      {QString("slot20.bmp %1×%2").arg(sheet.width()).arg(sheet.height()), sheet});
  whole.tiles.push_back({"strip", Cut(sheet, kStrip)});
  sections.push_back(whole);

  return ComposeGallery("ZANDORIK slot20.bmp — contact sheet", sections, 1700);
}

}  // namespace art
