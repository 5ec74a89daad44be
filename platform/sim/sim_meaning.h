#pragma once
// The headless backend's side of the game's meaning: every call recorded, in the order
// made, with the virtual time, as one line of text each, so that a test reads what a
// screen reader would be told. Kept apart from everything else the backend records.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/game_meaning.h"

namespace sim {

struct Told {
  std::int64_t at = 0;
  // "control BitBtn1 maxbet", "placed board 100,74 296x296 notices 104,170 296x88
  // cells 124,98 ...", "counters 50 1000", "board 1 2 3 4 5 6 7 1 2",
  // "lines 3", "spin won 1,2,5 credits 40", "notice game-over"
  std::string what;
};

class SimMeaning final : public plat::GameMeaning {
 public:
  explicit SimMeaning(const std::int64_t& now) : now_(now) {}

  std::vector<Told> told;
  // The calls recorded since index `from`, without their times.
  std::vector<std::string> Since(std::size_t from) const;

  void ControlIs(const plat::TControl& control, plat::GamePart part) override;
  void PayLines(std::int32_t count) override;
  void BoardPlaced(const plat::BoardPlaces& places) override;
  void Counters(std::int32_t credits, std::int32_t hi_score) override;
  void Board(const plat::BoardSymbols& symbols) override;
  void LinesBet(std::int32_t lines) override;
  void SpinEnded(std::uint32_t won_lines, std::int32_t credits) override;
  void NoticeShown(plat::NoticeMeaning notice) override;
  void PlateDone(plat::NoticeMeaning plate) override;

 private:
  void Record(std::string what) { told.push_back(Told{now_, std::move(what)}); }
  const std::int64_t& now_;
};

}  // namespace sim
