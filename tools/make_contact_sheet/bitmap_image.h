#pragma once
// Moving pictures between the game's bitmaps and Qt images.

#include <QImage>

#include "platform/bitmap.h"

namespace art {

plat::Bitmap ToBitmap(const QImage& image);
QImage ToImage(const plat::Bitmap& bitmap);

}  // namespace art
