#pragma once
// The whole sprite sheet, every picture at its place.

#include <QImage>

namespace art {

QImage BuildSheet();

}  // namespace art
