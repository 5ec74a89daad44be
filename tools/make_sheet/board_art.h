#pragma once
// The board behind the nine cells, and the line markers round its edge.

#include <QImage>

namespace art {

// The 296 x 296 board: a cabinet face in a gold rim, nine wells exactly where the cells
// land, and the eight pay lines drawn between the wells in the colours of their markers.
QImage MakeBoard();

// The 24 x 24 marker of `line` (1 to 8). The marker sits on the board's edge, so it is
// painted over what lies there on the window (the navy and the board's rim) and meets
// them without a seam.
QImage MakeMarker(bool lit, int line, const QImage& board);

}  // namespace art
