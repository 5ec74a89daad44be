// A rule that reaches up into the window through its own folder.
#include "rules/../app/zandorik40.h"
