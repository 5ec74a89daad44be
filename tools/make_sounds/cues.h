#pragma once
// The game's seven sound cues, each made from scratch by the synthesiser.

#include <string>
#include <vector>

#include "tools/make_sounds/synth.h"

namespace sound {

struct Cue {
  std::string file_name;
  Buffer (*make)();
};

// stop.wav, bet.wav, start.wav, pay.wav, payend.wav, fan1.wav, fan2.wav.
const std::vector<Cue>& AllCues();

}  // namespace sound
