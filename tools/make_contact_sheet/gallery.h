#pragma once
// Labelled pictures laid out in rows under section headings.

#include <QImage>
#include <QString>
#include <vector>

namespace art {

struct Tile {
  QString caption;
  QImage image;
};

struct Section {
  QString title;
  std::vector<Tile> tiles;
};

// The sections one under the other, each section's tiles left to right, wrapping at
// `width`.
QImage ComposeGallery(const QString& heading, const std::vector<Section>& sections, int width);

// Each pixel as a factor x factor block, so that single pixels can be judged.
QImage Enlarge(const QImage& image, int factor);

}  // namespace art
