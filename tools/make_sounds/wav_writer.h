#pragma once
// Writing a mono buffer as a 16-bit PCM WAV file.

#include <string>

#include "tools/make_sounds/synth.h"

namespace sound {

// Samples are clamped to -1..1 and rounded to 16 bits. Returns false if the file
// cannot be written.
bool WriteWave(const std::string& path, const Buffer& buffer);

}  // namespace sound
