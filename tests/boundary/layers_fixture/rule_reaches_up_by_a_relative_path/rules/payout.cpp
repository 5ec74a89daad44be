// A rule that reaches up into the window by a path from its own folder.
#include "../app/zandorik40.h"
