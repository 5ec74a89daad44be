// The program entry wired to the headless backend: the real program runs on the real one.
#include "platform/sim/sim_backend.h"
