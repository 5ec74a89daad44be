// What the window's drawing means, told to the platform beside the drawing
// (platform/game_meaning.h): the handlers call these at the moments a player looking at
// the window takes the pictures in.

#include "app/program.h"
#include "app/zandorik40.h"
#include "presentation/sheet_layout.h"

static_assert(plat::kBoardCells == kCellCount);

namespace {

plat::NoticeMeaning MeaningOf(std::int32_t kind) {
  switch (kind) {
    case kBonusNotice:
      return plat::NoticeMeaning::kBonusGame;
    case kBigWinNotice:
      return plat::NoticeMeaning::kBigWin;
    default:
      return plat::NoticeMeaning::kGameOver;
  }
}

}  // namespace

plat::GameMeaning& TForm1::Meaning() {
  return program_.platform.Meaning();
}

void TForm1::TellControls() {
  plat::GameMeaning& m = Meaning();
  m.ControlIs(BitBtn1, plat::GamePart::kMaxBetButton);
  m.ControlIs(BitBtn2, plat::GamePart::kBetButton);
  m.ControlIs(BitBtn3, plat::GamePart::kStartButton);
  m.ControlIs(Label1, plat::GamePart::kScoreLabel);
  m.ControlIs(Label2, plat::GamePart::kHiScoreLabel);
  m.PayLines(kLineCount);
}

void TForm1::TellBoardPlaces() {
  const GameState& s = program_.State;
  plat::BoardPlaces places;
  for (int i = 0; i < kCellCount; ++i) {
    places.cells[i] = plat::Rect{s.CellX[i], s.CellY[i], sheet::kSymbolSize, sheet::kSymbolSize};
  }
  places.board = plat::Rect{window::kBoard.x, window::kBoard.y, sheet::kBoard.w, sheet::kBoard.h};
  places.notices = window::kNoticeArea;
  Meaning().BoardPlaced(places);
}

void TForm1::TellCounters() {
  const GameState& s = program_.State;
  Meaning().Counters(s.Credits, s.HiScore);
}

void TForm1::TellLinesBet() {
  Meaning().LinesBet(program_.State.BetLines);
}

void TForm1::TellBoard() {
  const GameState& s = program_.State;
  plat::BoardSymbols shown{};
  for (int i = 0; i < kCellCount; ++i) {
    // What the cell's view of the strip shows; the strip's first rows repeat symbol 7.
    const std::int32_t symbol = s.CellStripY[i] / sheet::kSymbolSize;
    shown[i] = symbol == 0 ? kSymbolCount : symbol;
  }
  Meaning().Board(shown);
}

void TForm1::TellSpinEnded(std::int32_t total) {
  const GameState& s = program_.State;
  std::uint32_t won = 0;
  for (int n = 1; n <= kLineCount; ++n) {
    if (s.LineWon[n]) won |= 1u << n;
  }
  Meaning().SpinEnded(won, total);
}

void TForm1::TellNoticeShown(std::int32_t kind) {
  // Once per appearance: the blink that brings the same notice back is not news. A tick
  // that calls for no notice leaves the last one on the board; it is no GAME OVER.
  if (kind == kNoNotice || program_.State.NoticeShown != 1 || kind == told_notice_) return;
  told_notice_ = kind;
  Meaning().NoticeShown(MeaningOf(kind));
}

void TForm1::TellPlate(plat::NoticeMeaning plate) {
  Meaning().NoticeShown(plate);
}

void TForm1::TellPlateDone(plat::NoticeMeaning plate) {
  Meaning().PlateDone(plate);
}
