#pragma once
// The counters: ten lit digits and the plate behind one five-digit counter.

#include <QImage>

namespace art {

// Digit d (0 to 9), 24 x 36: a seven-segment figure lit red on its dark display, the
// segments that are off still faintly visible, as on a lit counter.
QImage MakeDigit(int digit);

// The 136 x 52 plate: an ivory bezel round the display in which the five digits stand
// (x 8 to 127, y 8 to 43).
QImage MakeCounterPlate();

}  // namespace art
