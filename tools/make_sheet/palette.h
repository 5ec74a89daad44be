#pragma once
// The colours that several pictures share, so that the pieces match where they meet.

#include <QColor>

namespace art {

// The reels' face. The counter plate's bezel uses it too: a bouncing symbol 7 shows the
// plate's top rows below itself, and they must read as more reel.
inline const QColor kReelIvory{0xFF, 0xF6, 0xE0};
// Outlines of the symbols and of the lettering.
inline const QColor kInk{0x2B, 0x12, 0x08};
inline const QColor kNavyColour{0x00, 0x00, 0x80};

// One colour per pay line, shared by the line markers and the board's guide lines.
inline const QColor kLineColour[8] = {
    QColor(0xFF, 0x3A, 0x30),  // 1 middle row
    QColor(0xFF, 0xA8, 0x20),  // 2 top row
    QColor(0x3C, 0xE0, 0x4A),  // 3 bottom row
    QColor(0x30, 0xC8, 0xFF),  // 4 left column
    QColor(0x70, 0x80, 0xFF),  // 5 middle column
    QColor(0xD0, 0x50, 0xFF),  // 6 right column
    QColor(0xFF, 0x6A, 0xC0),  // 7 diagonal from the top left
    QColor(0xF0, 0xF0, 0x40),  // 8 diagonal from the top right
};

}  // namespace art
