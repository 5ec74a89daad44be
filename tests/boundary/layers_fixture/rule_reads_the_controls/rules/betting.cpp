// A bet rule that greys the buttons itself: the rules may read the generator and the clock only.
#include "platform/controls.h"
