#pragma once
// The seven reel symbols and the strip that holds them.

#include <QImage>

namespace art {

// The 64 x 512 symbol strip: symbol s at rows 64s..64s+63, rows 0..63 a copy of
// symbol 7 so that the strip rolls round seamlessly.
QImage MakeSymbolStrip();

}  // namespace art
