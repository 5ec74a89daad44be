/*
 * Opens the mixer library at run time and fills a table of function pointers from it.
 * LoadSdlLibrary runs Load once and keeps both its table and its error text for later callers. The
 * table is either complete or entirely null, so a caller that gets a pointer can use each function
 * in it without further checks.
 */
#include "platform/sdl/sdl_library.h"

#include <dlfcn.h>

namespace sdl {

namespace {

// The member passed in supplies the type for the cast. Only the first missing name is written to
// `problem`.
template <typename Function>
bool Find(void* library, const char* name, Function& function, std::string& problem) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function && problem.empty()) problem = std::string("no ") + name + " in the sound library";
  return function != nullptr;
}

SdlLibrary Load(std::string& problem) {
  SdlLibrary f;
  // The mixer brings SDL itself along; both are looked up in the mixer's handle.
  void* mixer = dlopen(ZANDORIK_SDL_MIXER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (!mixer) {
    const char* error = dlerror();
    problem = error ? error : "the sound library cannot be loaded";
    return f;
  }
  // Stops at the first missing function, leaving the later members null.
  const bool found = Find(mixer, "SDL_SetHint", f.SetHint, problem) &&
                     Find(mixer, "SDL_InitSubSystem", f.InitSubSystem, problem) &&
                     Find(mixer, "SDL_QuitSubSystem", f.QuitSubSystem, problem) &&
                     Find(mixer, "SDL_GetError", f.GetError, problem) &&
                     Find(mixer, "Mix_OpenAudio", f.OpenAudio, problem) &&
                     Find(mixer, "Mix_CloseAudio", f.CloseAudio, problem) &&
                     Find(mixer, "Mix_AllocateChannels", f.AllocateChannels, problem) &&
                     Find(mixer, "Mix_QuerySpec", f.QuerySpec, problem) &&
                     Find(mixer, "Mix_HaltChannel", f.HaltChannel, problem) &&
                     Find(mixer, "Mix_LoadWAV", f.LoadWAV, problem) &&
                     Find(mixer, "Mix_FreeChunk", f.FreeChunk, problem) &&
                     Find(mixer, "Mix_PlayChannel", f.PlayChannel, problem) &&
                     Find(mixer, "Mix_Playing", f.Playing, problem);
  // Drops a half-filled table, which lets LoadSdlLibrary judge the whole by one member.
  if (!found) f = SdlLibrary{};
  return f;
}

}  // namespace

const SdlLibrary* LoadSdlLibrary(std::string& problem) {
  // Must be declared before `library`, whose initialisation writes to it. A failed load is kept
  // too: later calls return null with the same text and do not try again.
  static std::string load_problem;
  static const SdlLibrary library = Load(load_problem);
  problem = load_problem;
  return library.Playing ? &library : nullptr;
}

}  // namespace sdl
