/*
 * Wipes the old lettering off the plate, draws the new words on a separate transparent image and
 * blends that image into the picture pixel by pixel. The mask is asked at both steps, so neither
 * the wiping nor the words reach past the plate's shape. Wiping comes first, since the blend takes
 * what is in the picture as its background.
 */
#include "platform/qt/plate_words.h"

#include "platform/qt/fonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <map>

namespace qtui {

namespace {

constexpr QRgb kLettering = 0xFFFFF0A0;
constexpr QRgb kOutline = 0xFF2B1208;
constexpr int kLargestPixelSize = 11;
constexpr int kSmallestPixelSize = 7;

bool PlateAt(const plat::Bitmap& picture, int x, int y, int mask_offset) {
  return picture.Get(x, y + mask_offset) == plat::kBlack;
}

void ClearBand(plat::Bitmap& picture, const plat::Rect& band, int mask_offset) {
  for (int y = band.y; y < band.y + band.h; ++y) {
    std::map<plat::Pixel, int> seen;
    for (int x = band.x; x < band.x + band.w; ++x) {
      if (PlateAt(picture, x, y, mask_offset)) ++seen[picture.At(x, y)];
    }
    // A row without plate pixels has no colour to choose, and max_element would give the end
    // iterator.
    if (seen.empty()) continue;
    // With 25 pixels of one colour and 15 of another, the first fills the row; on a tie the lower
    // pixel value wins, as the map is sorted by it.
    const plat::Pixel plate =
        std::max_element(seen.begin(), seen.end(), [](const auto& a, const auto& b) {
          return a.second < b.second;
        })->first;
    for (int x = band.x; x < band.x + band.w; ++x) {
      if (PlateAt(picture, x, y, mask_offset)) picture.At(x, y) = plate;
    }
  }
}

// The words as lettering on a transparent image of the band's size.
QImage Lettering(const QString& words, const QSize& size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QFont font = ProportionalGothic();
  font.setBold(true);
  int pixels = kLargestPixelSize;
  // The 4 spare pixels leave room for the outline at the sides. The smallest size is taken
  // unmeasured, so words too long even for it are cut at the image's edges.
  for (; pixels > kSmallestPixelSize; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetricsF(font).horizontalAdvance(words) + 4 <= size.width()) break;
  }
  font.setPixelSize(pixels);
  QPainterPath path;
  const QFontMetricsF metrics(font);
  const double x = (size.width() - metrics.horizontalAdvance(words)) / 2;
  // The baseline that centres the line: height 20, ascent 9 and descent 3 give 13, so the text
  // spans 4 to 16.
  const double y = (size.height() + metrics.ascent() - metrics.descent()) / 2;
  path.addText(QPointF(x, y), font, words);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Stroked before the fill, which then covers the inner half of the outline and keeps the
  // letters' full width.
  painter.strokePath(
      path, QPen(QColor::fromRgba(kOutline), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.fillPath(path, QColor::fromRgba(kLettering));
  return image;
}

}  // namespace

void WriteWordsOnPlate(plat::Bitmap& picture, const plat::Rect& band, int mask_offset,
                       const QString& words) {
  const plat::Rect inside = plat::Intersect(band, picture.Bounds());
  if (inside.w <= 0 || inside.h <= 0) return;
  ClearBand(picture, inside, mask_offset);
  const QImage lettering = Lettering(words, QSize(inside.w, inside.h));
  for (int y = 0; y < inside.h; ++y) {
    for (int x = 0; x < inside.w; ++x) {
      const int px = inside.x + x, py = inside.y + y;
      if (!PlateAt(picture, px, py, mask_offset)) continue;
      const QRgb over = lettering.pixel(x, y);
      const int a = qAlpha(over);
      if (a == 0) continue;
      const plat::Pixel under = picture.At(px, py);
      // With a = 128, a top of 120 over 200 gives (30600 + 25400) / 255 = 219.
      const auto mix = [a](int top, int bottom) { return (top * 255 + bottom * (255 - a)) / 255; };
      // `over` is premultiplied: its channels already carry its alpha.
      const int r = mix(qRed(over), static_cast<int>((under >> 16) & 0xFF));
      const int g = mix(qGreen(over), static_cast<int>((under >> 8) & 0xFF));
      const int b = mix(qBlue(over), static_cast<int>(under & 0xFF));
      picture.At(px, py) = static_cast<plat::Pixel>((r << 16) | (g << 8) | b);
    }
  }
}

}  // namespace qtui
