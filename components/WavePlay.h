#pragma once
// TPlayerWave: plays one WAV sound through the platform's sound service, from a file
// (the only source the game uses), a program resource or a memory image, once or
// looping, waiting for its end or not. One sound sounds at a time: a new play cuts off
// whatever is still playing, whichever player started it.

#include <cstdint>
#include <string>

#include "platform/backend.h"
#include "platform/component.h"

enum class TWhereWave : std::uint8_t { wwInFile = 0, wwInResource = 1, wwInRAM = 2 };

class TPlayerWave : public plat::TComponent {
 public:
  TPlayerWave(plat::TComponent* owner, plat::Backend& platform);

  // True when the sound service took the sound.
  bool Play();
  // The flags Play hands to the sound service for the current properties.
  std::uint32_t PlayFlags() const;

  std::string WaveName;
  const void* WaveData = nullptr;
  TWhereWave WhereWave = TWhereWave::wwInFile;
  bool Loop = false;
  bool Async = false;

 private:
  plat::Backend& platform_;
};
