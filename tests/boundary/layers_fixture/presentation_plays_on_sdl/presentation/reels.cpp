// The reels playing their stop sound on the SDL device itself, past the wave player.
#include "platform/sdl/sdl_sound.h"
