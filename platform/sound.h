#pragma once
// The system's sound service as the wave player calls it: play a sound named by file,
// resource or memory image, with the old flag values. Only files are supported here:
// a program of this platform has no resources, and a memory image is refused (both
// report failure). One sound sounds at a time; a new one cuts off the old.

#include <cstdint>

namespace plat {

class Backend;

inline constexpr std::uint32_t SND_SYNC = 0x0000;
inline constexpr std::uint32_t SND_ASYNC = 0x0001;
inline constexpr std::uint32_t SND_NODEFAULT = 0x0002;
inline constexpr std::uint32_t SND_MEMORY = 0x0004;
inline constexpr std::uint32_t SND_LOOP = 0x0008;
inline constexpr std::uint32_t SND_NOSTOP = 0x0010;
inline constexpr std::uint32_t SND_FILENAME = 0x00020000;
inline constexpr std::uint32_t SND_RESOURCE = 0x00040004;

// Returns true when the sound was played (or, asynchronously, started). A bare file
// name is looked up where the backend keeps the game's files. No default sound is
// played in place of a missing one: this platform has none configured.
bool PlaySoundA(Backend& backend, const void* sound, std::uint32_t flags);

}  // namespace plat
