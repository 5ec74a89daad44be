/*
 * Composes a captioned picture sheet in two passes over one routine. Layout first runs without a
 * painter to find the height, then runs again to draw into an image of that height. Anything that
 * moves x or y must therefore stay outside the painter branches, or the measured and drawn layouts
 * would differ.
 */
#include "tools/make_contact_sheet/gallery.h"

#include <QFontMetrics>
#include <QPainter>

namespace art {
namespace {

constexpr int kMargin = 16;
constexpr int kGap = 14;
constexpr int kCaptionH = 20;
constexpr int kTitleH = 30;

const QColor kBackdrop(0x24, 0x24, 0x30);

QFont CaptionFont(int px, bool bold) {
  QFont font("IPAPGothic");
  font.setPixelSize(px);
  font.setBold(bold);
  return font;
}

struct Placed {
  const Tile* tile;
  int x, y;
};

// Lays the sections out; returns the height used. With `painter`, also draws them.
int Layout(const QString& heading, const std::vector<Section>& sections, int width,
           QPainter* painter) {
  int y = kMargin;
  if (painter) {
    painter->setFont(CaptionFont(22, true));
    painter->setPen(Qt::white);
    painter->drawText(kMargin, y + 22, heading);
  }
  y += 36;
  for (const Section& section : sections) {
    if (painter) {
      painter->setFont(CaptionFont(17, true));
      painter->setPen(QColor(0xFF, 0xD8, 0x60));
      painter->drawText(kMargin, y + 20, section.title);
    }
    y += kTitleH;
    int x = kMargin;
    int row_h = 0;
    for (const Tile& tile : section.tiles) {
      const int w = tile.image.width();
      const int h = tile.image.height() + kCaptionH;
      // The first test keeps a tile wider than the page at the start of its row instead of leaving
      // an empty row above it. At width 1700 the limit is 1684: with 192-pixel tiles the eighth
      // ends at 1650, and a ninth would wrap.
      if (x > kMargin && x + w > width - kMargin) {
        x = kMargin;
        y += row_h + kGap;
        row_h = 0;
      }
      if (painter) {
        painter->drawImage(x, y, tile.image);
        painter->setPen(QColor(0x70, 0x70, 0x80));
        // The frame lies one pixel outside the picture, so it covers none of its pixels.
        painter->drawRect(x - 1, y - 1, tile.image.width() + 1, tile.image.height() + 1);
        painter->setFont(CaptionFont(13, false));
        painter->setPen(QColor(0xE0, 0xE0, 0xE8));
        painter->drawText(QRect(x, y + tile.image.height() + 2, std::max(w, 60), kCaptionH),
                          Qt::AlignLeft | Qt::AlignTop, tile.caption);
      }
      // Narrow tiles still get 60 pixels for their caption, so a 24-pixel tile advances x by 74.
      x += std::max(w, 60) + kGap;
      row_h = std::max(row_h, h);
    }
    // Wrapping adds the height of finished rows; the last row is added here.
    y += row_h + kGap + 6;
  }
  return y + kMargin;
}

}  // namespace

QImage ComposeGallery(const QString& heading, const std::vector<Section>& sections, int width) {
  const int height = Layout(heading, sections, width, nullptr);
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(kBackdrop);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  Layout(heading, sections, width, &painter);
  return image;
}

QImage Enlarge(const QImage& image, int factor) {
  // Fast transformation repeats the nearest pixel, so no colours are blended.
  return image.scaled(image.width() * factor, image.height() * factor, Qt::IgnoreAspectRatio,
                      Qt::FastTransformation);
}

}  // namespace art
