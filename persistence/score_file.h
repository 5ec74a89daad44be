#pragma once
// The score file "pts.dat": the credits and the hi-score between runs. Reading and
// writing return what they found or the error of the step that failed; what a load
// does to the game state is MergeScores, and what it shows is the handler's.

#include <cstdint>
#include <optional>

#include "persistence/score_record.h"
#include "platform/backend.h"
#include "platform/errors.h"
#include "rules/game_state.h"

struct ScoreFileRead {
  // Each low byte that was read before any failure.
  std::optional<std::uint8_t> credits_low;
  std::optional<std::uint8_t> hiscore_low;
  // The whole values, when a record this game knows follows the two bytes.
  std::optional<WholeScores> whole;
  // The I/O error of the step that failed, if one did.
  std::optional<plat::EInOutError> error;
};

// Reads the file.
ScoreFileRead ReadScoreFile(plat::Backend& platform);
// What a read does to the state: each byte read replaces the low byte of its value (a
// file of one byte changes the credits only), and whole values replace both.
void MergeScores(GameState& s, const ScoreFileRead& read);
// Writes the file from the credits and the hi-score; the error of the failing step, or
// none when the file was written.
std::optional<plat::EInOutError> WriteScoreFile(plat::Backend& platform, std::int32_t credits,
                                                std::int32_t hiscore);
