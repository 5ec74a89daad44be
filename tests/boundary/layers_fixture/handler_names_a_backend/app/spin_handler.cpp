// A handler that picks the sound device itself: only the program entry names a backend.
#include "platform/sdl/sdl_sound.h"
