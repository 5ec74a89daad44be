// The Qt window playing sound on SDL itself: sound is chosen apart from the window.
#include "platform/sdl/sdl_sound.h"
