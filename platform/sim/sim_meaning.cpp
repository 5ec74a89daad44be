/*
 * Turns each call about the game's meaning into one line of space-separated text and appends it,
 * stamped with the current virtual time, to the one shared record. Enum values go through the two
 * name functions first, so their words are part of the text a test compares. Reading the record
 * back copies the texts out and leaves it unchanged.
 */
#include "platform/sim/sim_meaning.h"

#include "platform/controls.h"

namespace sim {

namespace {

const char* PartName(plat::GamePart part) {
  switch (part) {
    case plat::GamePart::kMaxBetButton:
      return "maxbet";
    case plat::GamePart::kBetButton:
      return "bet";
    case plat::GamePart::kStartButton:
      return "start";
    case plat::GamePart::kScoreLabel:
      return "score";
    case plat::GamePart::kHiScoreLabel:
      return "hi-score";
  }
  // Reached only by a value outside the cases above: the call is still recorded, with "?" in the
  // name's place.
  return "?";
}

const char* NoticeName(plat::NoticeMeaning notice) {
  switch (notice) {
    case plat::NoticeMeaning::kBonusGame:
      return "bonus-game";
    case plat::NoticeMeaning::kBigWin:
      return "big-win";
    case plat::NoticeMeaning::kGameOver:
      return "game-over";
    case plat::NoticeMeaning::kSave:
      return "save";
    case plat::NoticeMeaning::kLoad:
      return "load";
  }
  return "?";
}

}  // namespace

// A `from` at or past the end gives an empty list, so told.size() taken before an action marks
// where its calls begin.
std::vector<std::string> SimMeaning::Since(std::size_t from) const {
  std::vector<std::string> out;
  for (std::size_t i = from; i < told.size(); ++i) out.push_back(told[i].what);
  return out;
}

void SimMeaning::ControlIs(const plat::TControl& control, plat::GamePart part) {
  Record("control " + control.Name + " " + PartName(part));
}

void SimMeaning::BoardPlaced(const plat::BoardPlaces& places) {
  const auto text = [](const plat::Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
           std::to_string(r.h);
  };
  std::string what =
      "placed board " + text(places.board) + " notices " + text(places.notices) + " cells";
  for (const plat::Rect& cell : places.cells) what += " " + text(cell);
  Record(what);
}

void SimMeaning::Counters(std::int32_t credits, std::int32_t hi_score) {
  Record("counters " + std::to_string(credits) + " " + std::to_string(hi_score));
}

void SimMeaning::Board(const plat::BoardSymbols& symbols) {
  std::string what = "board";
  for (const std::int32_t s : symbols) what += " " + std::to_string(s);
  Record(what);
}

void SimMeaning::LinesBet(std::int32_t lines) {
  Record("lines " + std::to_string(lines));
}

void SimMeaning::SpinEnded(std::uint32_t won_lines, std::int32_t credits) {
  // Bit n stands for line n and bit 0 is not looked at: 0x26 has bits 1, 2 and 5 set and becomes
  // "1,2,5". With none of bits 1 to 31 set the text is "none".
  std::string lines;
  for (int n = 1; n < 32; ++n) {
    if (won_lines & (1u << n)) lines += (lines.empty() ? "" : ",") + std::to_string(n);
  }
  Record("spin won " + (lines.empty() ? std::string("none") : lines) + " credits " +
         std::to_string(credits));
}

void SimMeaning::NoticeShown(plat::NoticeMeaning notice) {
  Record(std::string("notice ") + NoticeName(notice));
}

void SimMeaning::PayLines(std::int32_t count) {
  Record("pay-lines " + std::to_string(count));
}

void SimMeaning::PlateDone(plat::NoticeMeaning plate) {
  Record(std::string("done ") + NoticeName(plate));
}

}  // namespace sim
