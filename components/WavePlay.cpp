/*
 * Turns the player's properties into one call to the sound service; WhereWave picks both the
 * source flag and the pointer, so the two must agree.
 */
#include "components/WavePlay.h"

#include "platform/sound.h"

TPlayerWave::TPlayerWave(plat::TComponent* owner, plat::Backend& platform)
    : plat::TComponent(owner), platform_(platform) {}

std::uint32_t TPlayerWave::PlayFlags() const {
  std::uint32_t flags = 0;
  switch (WhereWave) {
    case TWhereWave::wwInFile:
      flags = plat::SND_FILENAME;
      break;
    case TWhereWave::wwInResource:
      flags = plat::SND_RESOURCE;
      break;
    case TWhereWave::wwInRAM:
      flags = plat::SND_MEMORY;
      break;
  }
  if (Loop) flags |= plat::SND_LOOP;
  flags |= Async ? plat::SND_ASYNC : plat::SND_SYNC;
  return flags;
}

bool TPlayerWave::Play() {
  // File and resource sounds pass WaveName's own buffer, valid only while that string is
  // unchanged.
  const void* sound = WhereWave == TWhereWave::wwInRAM ? WaveData : WaveName.c_str();
  return plat::PlaySoundA(platform_, sound, PlayFlags());
}
