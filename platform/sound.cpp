/*
 * Checks the flags and the name, then hands the resolved path to the backend; a refused request
 * returns false before the backend is called.
 */
#include "platform/sound.h"

#include <string>

#include "platform/backend.h"

namespace plat {

bool PlaySoundA(Backend& backend, const void* sound, std::uint32_t flags) {
  // SND_RESOURCE shares bit 0x0004 with SND_MEMORY, so the whole mask is compared.
  if ((flags & SND_RESOURCE) == SND_RESOURCE) return false;  // no program resources here
  if ((flags & SND_FILENAME) != SND_FILENAME) return false;  // memory images: not supported
  if (sound == nullptr) return false;
  const std::string name = static_cast<const char*>(sound);
  if (name.empty()) return false;
  return backend.PlaySound(backend.ResolvePath(name), (flags & SND_LOOP) != 0,
                           (flags & SND_ASYNC) != 0);
}

}  // namespace plat
