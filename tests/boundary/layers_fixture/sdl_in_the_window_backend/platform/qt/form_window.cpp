// The window opening the audio device: SDL belongs to the sound backend alone.
#include <SDL.h>
