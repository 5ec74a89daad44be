#pragma once
// Every region of the sprite sheet, enlarged and labelled.

#include <QImage>

namespace art {

QImage MakeRegionGallery(const QImage& sheet);

}  // namespace art
