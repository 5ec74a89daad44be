/*
 * Sets up the wave players from a table and plays them by cue; table, player array and Cue enum
 * must keep the same order, as one index serves all three.
 */
#include "components/sound_cues.h"

namespace {
struct CueSetting {
  const char* name;
  bool async;
};
constexpr CueSetting kCues[kCueCount] = {
    {"stop.wav", true},   {"bet.wav", false},  {"start.wav", true}, {"pay.wav", true},
    {"payend.wav", true}, {"fan1.wav", false}, {"fan2.wav", false},
};
}  // namespace

void ConfigureCuePlayers(const CuePlayerSet& players) {
  for (int i = 0; i < kCueCount; ++i) {
    TPlayerWave& p = *players[i];
    p.Name = "PlayerWave" + std::to_string(i + 1);
    p.WaveName = kCues[i].name;
    p.WhereWave = TWhereWave::wwInFile;
    p.Loop = false;
    p.Async = kCues[i].async;
  }
}

void PlayCue(const CuePlayerSet& players, Cue cue) {
  const int index = static_cast<int>(cue);
  // A Cue cast from an outside number could index past the array; 7 is the first refused.
  if (index < 0 || index >= kCueCount) return;
  // A sound that cannot play never stops the game.
  (void)players[index]->Play();
}
