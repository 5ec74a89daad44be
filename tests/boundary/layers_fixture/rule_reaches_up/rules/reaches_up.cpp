// A rule that reaches up into the window: the layer check must refuse it.
#include "app/zandorik40.h"
