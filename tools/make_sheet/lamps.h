#pragma once
// The lamps of the row above the board.

#include <QImage>

namespace art {

// One 72 x 32 lamp on the window's navy: a capsule of star-printed glass in a chrome
// rim, dark red when unlit, glowing yellow when lit.
QImage MakeLamp(bool lit);

}  // namespace art
