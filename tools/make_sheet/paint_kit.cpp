/*
 * Turns shapes and lettering into pictures, from solid backgrounds to finished picture-and-mask
 * pairs. Path builders such as the text, star and sparkle makers return geometry without painting
 * it, so a caller can transform, clip or measure a path before it is drawn. Masked art runs a
 * caller's drawing function on a transparent image through a smoothed painter, then sorts each
 * pixel into picture or background.
 */
#include "tools/make_sheet/paint_kit.h"

#include <QtMath>

namespace art {

QImage SolidImage(int width, int height, const QColor& fill) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

// The painter stays active on the image after this returns, so the image must outlive it and the
// caller must end or destroy the painter before reading the pixels.
void BeginSmooth(QPainter& painter, QImage& image) {
  painter.begin(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

MaskedArt MakeMasked(int sheet_w, int sheet_h, double design_w, double design_h,
                     const std::function<void(QPainter&)>& draw) {
  QImage coverage(sheet_w, sheet_h, QImage::Format_ARGB32_Premultiplied);
  coverage.fill(Qt::transparent);
  {
    QPainter painter;
    BeginSmooth(painter, coverage);
    // The callback keeps working in design units. A 296 x 88 design on a 148 x 48 image is scaled
    // by 0.5 across and about 0.545 down.
    painter.scale(sheet_w / design_w, sheet_h / design_h);
    draw(painter);
  }
  // Straight (not premultiplied) colours, so that half-covered edge pixels keep the
  // colour of the edge instead of darkening towards black.
  const QImage straight = coverage.convertToFormat(QImage::Format_ARGB32);
  // Starting from black picture and white mask means the loop only has to write the opaque pixels.
  MaskedArt art{SolidImage(sheet_w, sheet_h, Qt::black), SolidImage(sheet_w, sheet_h, Qt::white)};
  for (int y = 0; y < sheet_h; ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
    QRgb* picture = reinterpret_cast<QRgb*>(art.picture.scanLine(y));
    QRgb* mask = reinterpret_cast<QRgb*>(art.mask.scanLine(y));
    for (int x = 0; x < sheet_w; ++x) {
      // The cut is hard: alpha 128 becomes fully opaque and 127 is dropped, so no partial
      // transparency survives.
      if (qAlpha(in[x]) >= 128) {
        picture[x] = qRgb(qRed(in[x]), qGreen(in[x]), qBlue(in[x]));
        mask[x] = qRgb(0, 0, 0);
      }
    }
  }
  return art;
}

QFont DisplayFont(const QString& family, double pixel_size, QFont::Weight weight) {
  QFont font(family);
  font.setPixelSize(qRound(pixel_size));
  font.setWeight(weight);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QFont GothicFont(double pixel_size) {
  QFont font("IPAPGothic");
  font.setPixelSize(qRound(pixel_size));
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QPainterPath CentredText(const QString& text, const QFont& font, QPointF centre) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF ink = path.boundingRect();
  path.translate(centre - ink.center());
  return path;
}

QPainterPath CentredText(const QString& text, const QFont& font, QPointF centre, double max_width) {
  const QPainterPath path = CentredText(text, font, centre);
  const double width = path.boundingRect().width();
  if (width <= max_width) return path;
  // The calls apply to a point in reverse order: shift the centre to x = 0, scale, shift back. Ink
  // 200 wide with a limit of 150 is scaled by 0.75, so a point 100 right of the centre lands 75
  // right of it. Heights stay the same.
  QTransform narrow;
  narrow.translate(centre.x(), 0);
  narrow.scale(max_width / width, 1);
  narrow.translate(-centre.x(), 0);
  return narrow.map(path);
}

void PaintLettering(QPainter& painter, const QPainterPath& path, const QBrush& fill,
                    const QColor& outline, double outline_width, const QColor& rim,
                    double rim_width) {
  // Strokes straddle the path and the fill then hides their inner halves. An outline of 10 with a
  // rim of 4 shows 2 units of rim and 3 of outline beyond the letter, so the rim must be narrower
  // than the outline.
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(outline, outline_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path);
  if (rim.isValid() && rim_width > 0) {
    painter.setPen(QPen(rim, rim_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawPath(path);
  painter.restore();
}

QPainterPath StarPath(QPointF centre, double r, double inner) {
  QPainterPath path;
  for (int i = 0; i < 10; ++i) {
    // Even points lie on the outer radius and odd ones on the inner, 36 degrees apart. The first
    // is at -90 degrees, which is up because y grows downwards.
    const double radius = (i % 2 == 0) ? r : r * inner;
    const double angle = -M_PI / 2 + i * M_PI / 5;
    const QPointF p = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    if (i == 0)
      path.moveTo(p);
    else
      path.lineTo(p);
  }
  path.closeSubpath();
  return path;
}

QPainterPath SparklePath(QPointF centre, double r) {
  QPainterPath path;
  // Control points this close to the centre pull the sides inwards. For r = 10 a side passes
  // through (3.6, -3.6) where a straight edge would pass through (5, -5).
  const double w = r * 0.22;
  path.moveTo(centre + QPointF(0, -r));
  path.quadTo(centre + QPointF(w, -w), centre + QPointF(r, 0));
  path.quadTo(centre + QPointF(w, w), centre + QPointF(0, r));
  path.quadTo(centre + QPointF(-w, w), centre + QPointF(-r, 0));
  path.quadTo(centre + QPointF(-w, -w), centre + QPointF(0, -r));
  path.closeSubpath();
  return path;
}

// Alpha is blended along with the colours, and t is not clamped: 0 gives a, 1 gives b.
QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                          static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor Lighter(const QColor& c, double t) {
  // White borrows the alpha of c, so lightening leaves the transparency unchanged.
  return Mix(c, QColor(255, 255, 255, c.alpha()), t);
}
QColor Darker(const QColor& c, double t) {
  return Mix(c, QColor(0, 0, 0, c.alpha()), t);
}

}  // namespace art
