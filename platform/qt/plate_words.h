#pragma once
// Words written over a notice plate of the sprite sheet, in the player's language: the
// plate's words in the design's Japanese give way to the same words translated, on the
// same plate, in the sheet's own lettering colours (light yellow, a dark brown outline).

#include <QString>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace qtui {

// Repaints each row of `band` where the plate is opaque (its mask, `mask_offset` rows
// below, is black) in the row's plate colour (the colour most of its plate pixels have),
// then writes `words` centred in the band, made smaller until they fit.
void WriteWordsOnPlate(plat::Bitmap& picture, const plat::Rect& band, int mask_offset,
                       const QString& words);

}  // namespace qtui
