#pragma once
// SDL and SDL_mixer, loaded when the first sound is to play rather than with the
// program: the two libraries bring some forty more (decoders, sound servers' clients),
// whose loading at start-up held up the first paint and took memory a game that never
// plays a sound does not need. Once loaded they stay for the rest of the run.

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace sdl {

struct SdlLibrary {
  decltype(&::SDL_SetHint) SetHint = nullptr;
  decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
  decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
  decltype(&::SDL_GetError) GetError = nullptr;
  decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&::Mix_LoadWAV) LoadWAV = nullptr;
  decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&::Mix_Playing) Playing = nullptr;
};

// The libraries' functions, loaded on the first call; null when they cannot be loaded
// (`problem` then says why).
const SdlLibrary* LoadSdlLibrary(std::string& problem);

}  // namespace sdl
