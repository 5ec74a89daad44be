#include "tools/make_sheet/counter_art.h"

#include <QPolygonF>

#include "tools/art_layout/art_layout.h"
#include "tools/make_sheet/paint_kit.h"
#include "tools/make_sheet/palette.h"

namespace art {
namespace {

const QColor kDisplay(0x16, 0x05, 0x04);
const QColor kSegmentOff(0x34, 0x0F, 0x0C);
const QColor kSegmentOn(0xFF, 0x40, 0x20);
const QColor kSegmentCore(0xFF, 0xB8, 0x88, 210);

// Segments a to g, each a bit in this order.
constexpr unsigned kSegmentsOf[10] = {0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
                                      0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111};

// A segment of the figure: a bar between two points, pointed at both ends like a lit
// counter's bar, and the line along its middle where it glows hottest.
struct Segment {
  QPolygonF bar;
  QLineF core;
};

Segment MakeSegment(QPointF from, QPointF to) {
  constexpr double kThickness = 4.3;
  constexpr double kGap = 1.0;
  const QPointF d = to - from;
  const QPointF u = d / std::hypot(d.x(), d.y());
  const QPointF n(-u.y(), u.x());
  const double h = kThickness / 2;
  const QPointF a = from + u * kGap;
  const QPointF b = to - u * kGap;
  Segment segment{
      QPolygonF({a, a + u * h + n * h, b - u * h + n * h, b, b - u * h - n * h, a + u * h - n * h}),
      QLineF(a + u * h, b - u * h)};
  // Lean the figure forward a little.
  QTransform slant;
  slant.translate(1.8, 0);
  slant.shear(-0.1, 0);
  segment.bar = slant.map(segment.bar);
  segment.core = slant.map(segment.core);
  return segment;
}

// Segments a to g.
Segment SegmentAt(int index) {
  const double left = 4.5, right = 19, top = 4, middle = 18, bottom = 32;
  switch (index) {
    case 0:
      return MakeSegment({left, top}, {right, top});
    case 1:
      return MakeSegment({right, top}, {right, middle});
    case 2:
      return MakeSegment({right, middle}, {right, bottom});
    case 3:
      return MakeSegment({left, bottom}, {right, bottom});
    case 4:
      return MakeSegment({left, middle}, {left, bottom});
    case 5:
      return MakeSegment({left, top}, {left, middle});
    default:
      return MakeSegment({left, middle}, {right, middle});
  }
}

}  // namespace

QImage MakeDigit(int digit) {
  QImage image = SolidImage(24, 36, kDisplay);
  QPainter p;
  BeginSmooth(p, image);
  const unsigned lit = kSegmentsOf[digit];
  auto is_lit = [lit](int s) { return (lit & (1u << s)) != 0; };
  p.setPen(Qt::NoPen);
  p.setBrush(kSegmentOff);
  for (int s = 0; s < 7; ++s)
    if (!is_lit(s)) p.drawPolygon(SegmentAt(s).bar);
  // The glow first, so that the bright bars stand on it.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0xFF, 0x30, 0x10, 70), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (int s = 0; s < 7; ++s)
    if (is_lit(s)) p.drawPolygon(SegmentAt(s).bar);
  for (int s = 0; s < 7; ++s) {
    if (!is_lit(s)) continue;
    const Segment segment = SegmentAt(s);
    p.setPen(Qt::NoPen);
    p.setBrush(kSegmentOn);
    p.drawPolygon(segment.bar);
    p.setPen(QPen(kSegmentCore, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(segment.core);
  }
  return image;
}

QImage MakeCounterPlate() {
  const int w = kCounterPlate.w, h = kCounterPlate.h;
  QImage image = SolidImage(w, h, kReelIvory);
  QPainter p;
  BeginSmooth(p, image);
  p.setPen(Qt::NoPen);
  // Shading on the right and bottom edges only: the top rows at the left (x 0 to 63,
  // y 0 to 9) show below a bouncing symbol 7 and must stay plain reel ivory.
  p.setBrush(Darker(kReelIvory, 0.16));
  p.drawRect(QRectF(w - 2, 0, 2, h));
  p.drawRect(QRectF(0, h - 2, w, 2));
  p.setBrush(Darker(kReelIvory, 0.07));
  p.drawRect(QRectF(w - 4, 0, 2, h - 2));
  p.drawRect(QRectF(0, h - 4, w - 2, 2));
  // The display behind the digits. The digits cover all of it in the window; its top two
  // rows stay ivory, being part of what the bouncing seven shows.
  p.setBrush(kDisplay);
  p.drawRect(QRectF(8, kBounceRows, 120, 44 - kBounceRows));
  return image;
}

}  // namespace art
