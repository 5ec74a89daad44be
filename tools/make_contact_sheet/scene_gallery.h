#pragma once
// The window as the game shows it, in the moments worth judging.

#include <QImage>

#include "platform/bitmap.h"

namespace art {

QImage MakeSceneGallery(const plat::Bitmap& sheet);

// The window during play: cells, both counters, a lamp of the chaser and three bet lines.
QImage InPlayWindow(const plat::Bitmap& sheet);

}  // namespace art
