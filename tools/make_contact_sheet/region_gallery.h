#pragma once
// Every region of the sprite sheet, enlarged and labelled, after the window put together
// from them.

#include <QImage>

namespace art {

QImage MakeRegionGallery(const QImage& sheet, const QImage& window);

}  // namespace art
