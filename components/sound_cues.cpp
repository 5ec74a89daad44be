#include "components/sound_cues.h"

namespace {
struct CueSetting {
  const char* name;
  bool async;
};
constexpr CueSetting kCues[7] = {
    {"stop.wav", true},   {"bet.wav", false},  {"start.wav", true}, {"pay.wav", true},
    {"payend.wav", true}, {"fan1.wav", false}, {"fan2.wav", false},
};
}  // namespace

void ConfigureCuePlayers(const CuePlayerSet& players) {
  for (int i = 0; i < 7; ++i) {
    TPlayerWave& p = *players[i];
    p.Name = "PlayerWave" + std::to_string(i + 1);
    p.WaveName = kCues[i].name;
    p.WhereWave = TWhereWave::wwInFile;
    p.Loop = false;
    p.Async = kCues[i].async;
  }
}

void PlayCue(const CuePlayerSet& players, int cue) {
  if (cue < 0 || cue > 6) return;
  // A sound that cannot play never stops the game.
  (void)players[cue]->Play();
}
