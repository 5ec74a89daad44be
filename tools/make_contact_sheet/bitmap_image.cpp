/*
 * Copies pixels one by one through Format_RGB32, where a pixel is a single 32-bit value with the
 * bitmap's 0xRRGGBB in its low bytes.
 */
#include "tools/make_contact_sheet/bitmap_image.h"

namespace art {

plat::Bitmap ToBitmap(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  plat::Bitmap bitmap(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) bitmap.At(x, y) = in[x] & 0xFFFFFFu;
  }
  return bitmap;
}

QImage ToImage(const plat::Bitmap& bitmap) {
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
  for (int y = 0; y < bitmap.Height(); ++y) {
    QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    // RGB32 expects 0xFF in the top byte, which ToBitmap masks off.
    for (int x = 0; x < bitmap.Width(); ++x) out[x] = 0xFF000000u | bitmap.At(x, y);
  }
  return image;
}

}  // namespace art
