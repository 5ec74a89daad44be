/*
 * Paints the reel symbols as vector shapes in tile coordinates and stacks them into one vertical
 * strip. The strip builder gives each symbol a fresh ivory tile and painter, a switch picks the
 * painting function, and the finished tile is copied into its place. The painting functions work
 * from back to front, so later shapes hide the ends and edges of earlier ones. They share helpers
 * for inked outlines, glossy gradients, gleams and leaves, some of which leave their pen and brush
 * set on the painter, so each step sets what it needs.
 */
#include "tools/make_sheet/symbols.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include "tools/art_layout/art_layout.h"
#include "tools/make_sheet/paint_kit.h"
#include "tools/make_sheet/palette.h"

namespace art {
namespace {

// A filled shape with the symbols' dark outline.
void InkedShape(QPainter& p, const QPainterPath& path, const QBrush& fill, double ink = 2.2) {
  // The stroke is centred on the path, so the default ink of 2.2 reaches 1.1 units beyond the
  // shape. Pen and brush stay set afterwards.
  p.setPen(QPen(kInk, ink, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(path);
}

// A soft white gleam, the light catching a glossy surface.
void Gleam(QPainter& p, QPointF centre, double rx, double ry, double angle, int alpha = 200) {
  p.save();
  p.translate(centre);
  p.rotate(angle);
  // The gradient is round and uses the longer radius, so the gleam fades out fully only along its
  // long axis. With radii 4.5 and 3 and alpha 230, the short edge lies two thirds of the way out
  // and still has an alpha of about 77.
  QRadialGradient g(QPointF(0, 0), std::max(rx, ry));
  g.setColorAt(0, QColor(255, 255, 255, alpha));
  g.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(QPointF(0, 0), rx, ry);
  p.restore();
}

// The light point is usually set off the shape's centre, which puts the highlight to one side.
// Anything beyond the radius keeps the lo colour.
QBrush Glossy(QPointF light, double radius, const QColor& hi, const QColor& mid, const QColor& lo) {
  QRadialGradient g(light, radius);
  g.setColorAt(0, hi);
  g.setColorAt(0.45, mid);
  g.setColorAt(1, lo);
  return g;
}

QPainterPath Leaf(QPointF base, QPointF tip, double width) {
  const QPointF d = tip - base;
  // A perpendicular to the leaf's axis, as long as the axis times width, so width is a proportion
  // and a longer leaf is also broader. From (38, 9) to (58, 8) with 0.32, d is (20, -1) and n is
  // (0.32, 6.4).
  const QPointF n(-d.y() * width, d.x() * width);
  QPainterPath leaf;
  leaf.moveTo(base);
  leaf.cubicTo(base + d * 0.3 + n, base + d * 0.75 + n * 0.8, tip);
  leaf.cubicTo(base + d * 0.75 - n * 0.8, base + d * 0.3 - n, base);
  leaf.closeSubpath();
  return leaf;
}

void PaintLeaf(QPainter& p, QPointF base, QPointF tip, double width) {
  QLinearGradient g(base, tip);
  g.setColorAt(0, QColor(0x2E, 0x8A, 0x1E));
  g.setColorAt(1, QColor(0x8C, 0xD8, 0x3A));
  InkedShape(p, Leaf(base, tip, width), g, 1.8);
  p.setPen(QPen(QColor(0x1C, 0x5A, 0x10), 1.0));
  // The vein stops at 80 percent of the length, short of the tip.
  p.drawLine(base, base + (tip - base) * 0.8);
}

// Symbol 1: a pair of cherries.
void PaintCherries(QPainter& p) {
  // Both stems end at (38, 9), where the leaf also starts and covers the join. Stroking the same
  // path at 5.2 in ink and then at 2.6 in green leaves 1.3 units of ink on either side.
  QPainterPath stems;
  stems.moveTo(20, 38);
  stems.cubicTo(21, 26, 29, 15, 38, 9);
  stems.moveTo(44, 41);
  stems.cubicTo(43, 29, 41, 18, 38, 9);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, 5.2, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(stems);
  p.setPen(QPen(QColor(0x5C, 0x9A, 0x28), 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(stems);
  PaintLeaf(p, QPointF(38, 9), QPointF(58, 8), 0.32);

  // Drawn after the stems, whose lower ends the fruit hides. The centres are 23 apart and the
  // radii add up to 26, so the second cherry overlaps the first.
  const QPointF centres[2] = {QPointF(20, 45), QPointF(43, 48)};
  for (const QPointF& c : centres) {
    QPainterPath cherry;
    cherry.addEllipse(c, 13, 12.5);
    InkedShape(p, cherry,
               Glossy(c + QPointF(-5, -5), 17, QColor(0xFF, 0x9A, 0x9A), QColor(0xE0, 0x12, 0x30),
                      QColor(0x70, 0x00, 0x12)));
    Gleam(p, c + QPointF(-5, -5), 4.5, 3, -35, 230);
  }
}

// Symbol 2: a lemon.
void PaintLemon(QPainter& p) {
  p.save();
  // The lemon is drawn about its own centre and tilted as a whole, with its pores and gleam. The
  // leaf comes after the restore because its points are in tile coordinates.
  p.translate(32, 35);
  p.rotate(-22);
  QPainterPath lemon;
  lemon.moveTo(-27, 0);
  lemon.cubicTo(-25, -3, -24, -5, -21, -8);
  lemon.cubicTo(-12, -20, 12, -20, 21, -8);
  lemon.cubicTo(24, -5, 25, -3, 27, 0);
  lemon.cubicTo(25, 3, 24, 5, 21, 8);
  lemon.cubicTo(12, 20, -12, 20, -21, 8);
  lemon.cubicTo(-24, 5, -25, 3, -27, 0);
  lemon.closeSubpath();
  InkedShape(p, lemon,
             Glossy(QPointF(-7, -7), 30, QColor(0xFF, 0xFC, 0xC8), QColor(0xFF, 0xE0, 0x28),
                    QColor(0xC8, 0x90, 0x00)));
  // Pores of the peel.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xC8, 0x98, 0x00, 110));
  const QPointF pores[] = {{6, 6}, {12, 2}, {-2, 10}, {14, 9}, {3, -1}, {-10, 6}, {8, 12}};
  for (const QPointF& q : pores) p.drawEllipse(q, 0.9, 0.9);
  Gleam(p, QPointF(-9, -8), 8, 3.5, -8, 220);
  p.restore();
  PaintLeaf(p, QPointF(43, 19), QPointF(52, 4), 0.45);
}

// Symbol 3: a slice of watermelon, the bonus symbol.
void PaintWatermelon(QPainter& p) {
  auto wedge = [](double apex_y, double side, double edge_y, double bottom_y) {
    QPainterPath path;
    path.moveTo(32, apex_y);
    path.lineTo(32 - side, edge_y);
    // The curve only reaches halfway from edge_y to the control point's bottom_y. For the rind, 42
    // and 68 put the lowest point at 55.
    path.quadTo(32, bottom_y, 32 + side, edge_y);
    path.closeSubpath();
    return path;
  };
  const QPainterPath rind = wedge(4, 28, 42, 68);
  QLinearGradient skin(QPointF(0, 40), QPointF(0, 58));
  skin.setColorAt(0, QColor(0x3C, 0xB8, 0x3A));
  skin.setColorAt(1, QColor(0x10, 0x60, 0x18));
  InkedShape(p, rind, skin);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xE4, 0xF8, 0xC8));
  // The pale layer bottoms out at 50.25 and the flesh at 47.75, which leaves 4.75 units of green
  // and 2.5 of pale rind showing below the flesh at the middle.
  p.drawPath(wedge(9, 24.5, 40, 60.5));
  QRadialGradient flesh(QPointF(28, 24), 34);
  flesh.setColorAt(0, QColor(0xFF, 0x80, 0x80));
  flesh.setColorAt(0.5, QColor(0xF4, 0x24, 0x3A));
  flesh.setColorAt(1, QColor(0xB8, 0x08, 0x20));
  p.setBrush(flesh);
  p.drawPath(wedge(11.5, 22.5, 39, 56.5));
  // Seeds.
  const QPointF seeds[] = {{32, 24}, {25, 33}, {39, 33}, {20, 42}, {32, 41}, {44, 42}};
  for (const QPointF& s : seeds) {
    p.save();
    p.translate(s);
    // Tilt grows with the distance from the middle: a seed at x = 32 stands upright and one at x =
    // 20 turns by -26.4 degrees.
    p.rotate((s.x() - 32) * 2.2);
    p.setBrush(QColor(0x1A, 0x0A, 0x06));
    p.drawEllipse(QPointF(0, 0), 1.7, 2.8);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(-0.5, -1.0), 0.6, 0.9);
    p.restore();
  }
  // The dark stripes of the skin: rays from the tip, seen only in the rind.
  p.save();
  // The flesh is already painted, so this clip is what keeps the stripes off it.
  p.setClipPath(rind.subtracted(wedge(9, 24.5, 40, 60.5)));
  p.setPen(QPen(QColor(0x0C, 0x4A, 0x12), 3.0, Qt::SolidLine, Qt::FlatCap));
  for (int i = -4; i <= 4; ++i) {
    const double x = 32 + i * 8.0;
    p.drawLine(QPointF(32, 4), QPointF(32 + (x - 32) * 1.7, 70));
  }
  // Restoring drops the clip, which would otherwise cut off the outer half of the outline. The
  // outline is drawn again because the stripes ran over its inner half.
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(rind);
  Gleam(p, QPointF(25, 20), 5, 2.5, -60, 140);
}

// Symbol 4: a plum.
void PaintPlum(QPainter& p) {
  QPainterPath stem;
  // The stem starts at y = 18, just below the plum's top at 17, so the fruit covers its end.
  stem.moveTo(32, 18);
  stem.quadTo(32, 10, 37, 5);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, 4.6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(stem);
  p.setPen(QPen(QColor(0x7A, 0x50, 0x28), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(stem);

  QPainterPath plum;
  plum.moveTo(32, 17);
  plum.cubicTo(45, 11, 57, 22, 56, 37);
  plum.cubicTo(55, 52, 43, 60, 32, 60);
  plum.cubicTo(21, 60, 9, 52, 8, 37);
  plum.cubicTo(7, 22, 19, 11, 32, 17);
  plum.closeSubpath();
  InkedShape(p, plum,
             Glossy(QPointF(23, 29), 34, QColor(0xE8, 0xB0, 0xFF), QColor(0x92, 0x2C, 0xC0),
                    QColor(0x38, 0x04, 0x52)));
  QPainterPath crease;
  crease.moveTo(32, 19);
  crease.cubicTo(27, 28, 26, 42, 29, 56);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x40, 0x08, 0x58, 170), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(crease);
  Gleam(p, QPointF(20, 30), 4, 7, 20, 210);
  PaintLeaf(p, QPointF(35, 9), QPointF(55, 12), 0.3);
}

// Symbol 5: the BAR plate.
void PaintBar(QPainter& p) {
  const QRectF plate(4, 16, 56, 32);
  QPainterPath body;
  body.addRoundedRect(plate, 6, 6);
  QLinearGradient g(plate.topLeft(), plate.bottomLeft());
  g.setColorAt(0, QColor(0x5A, 0x78, 0xFF));
  g.setColorAt(0.45, QColor(0x1C, 0x2C, 0xB0));
  g.setColorAt(1, QColor(0x08, 0x0C, 0x48));
  p.setPen(QPen(kInk, 3.2));
  p.setBrush(g);
  p.drawPath(body);
  QLinearGradient gold(plate.topLeft(), plate.bottomRight());
  gold.setColorAt(0, QColor(0xFF, 0xF2, 0xA8));
  gold.setColorAt(0.5, QColor(0xF0, 0xB8, 0x20));
  gold.setColorAt(1, QColor(0xA0, 0x60, 0x00));
  p.setPen(QPen(QBrush(gold), 2.0));
  p.setBrush(Qt::NoBrush);
  // Inset by 2.2 with a pen of 2, the gold lies 1.2 to 3.2 units inside the plate's edge. It
  // overlaps the ink, which reaches 1.6 inwards, so no blue shows between them.
  p.drawRoundedRect(plate.adjusted(2.2, 2.2, -2.2, -2.2), 4, 4);

  QFont font = DisplayFont("DejaVu Sans", 22, QFont::Black);
  // Condenses the letters to 86 percent. It has to be set before the path is built, as the
  // centring measures the finished ink.
  font.setStretch(86);
  const QPainterPath text = CentredText("BAR", font, QPointF(32, 32));
  QLinearGradient letters(QPointF(0, 23), QPointF(0, 41));
  letters.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
  letters.setColorAt(0.6, QColor(0xFF, 0xF0, 0xB0));
  letters.setColorAt(1, QColor(0xF0, 0xC0, 0x40));
  PaintLettering(p, text, letters, kInk, 3.0);
  // Gold rails above and below, as on the classic bar symbol.
  for (double y : {10.0, 54.0}) {
    QPainterPath rail;
    rail.addRoundedRect(QRectF(12, y - 2, 40, 4), 2, 2);
    // The rails reuse the plate's diagonal gradient in its own coordinates, so they differ in
    // shade: the upper one spans about 0.06 to 0.6 of it and the lower one about 0.4 to 0.94.
    InkedShape(p, rail, gold, 1.4);
  }
}

// Symbol 6: a golden bell.
void PaintBell(QPainter& p) {
  // Painted first, so that the bell, whose lower edge is at y = 53 in the middle, hides the
  // clapper's upper half.
  QPainterPath clapper;
  clapper.addEllipse(QPointF(32, 53), 5.5, 5);
  InkedShape(p, clapper,
             Glossy(QPointF(30, 51), 7, QColor(0xFF, 0xF0, 0xC0), QColor(0xD8, 0x98, 0x20),
                    QColor(0x70, 0x40, 0x00)));
  QPainterPath knob;
  knob.addEllipse(QPointF(32, 8), 4, 3.6);

  QPainterPath bell;
  bell.moveTo(32, 9);
  bell.cubicTo(42, 9, 45, 15, 45, 23);
  bell.cubicTo(45, 33, 48, 39, 57, 45);
  bell.quadTo(59, 50, 52, 51);
  bell.quadTo(32, 55, 12, 51);
  bell.quadTo(5, 50, 7, 45);
  bell.cubicTo(16, 39, 19, 33, 19, 23);
  bell.cubicTo(19, 15, 22, 9, 32, 9);
  bell.closeSubpath();
  // Runs across the tile from x = 7 to 57, not across each shape, so the knob's shading lines up
  // with the bell's.
  QLinearGradient metal(QPointF(7, 0), QPointF(57, 0));
  metal.setColorAt(0, QColor(0x9A, 0x5C, 0x00));
  metal.setColorAt(0.28, QColor(0xFF, 0xEC, 0x90));
  metal.setColorAt(0.42, QColor(0xFF, 0xD0, 0x30));
  metal.setColorAt(0.8, QColor(0xD0, 0x88, 0x00));
  metal.setColorAt(1, QColor(0x80, 0x46, 0x00));
  InkedShape(p, knob, metal, 2.0);
  InkedShape(p, bell, metal);
  // The rim band.
  QPainterPath rim;
  rim.moveTo(9, 45);
  rim.quadTo(32, 52, 55, 45);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x80, 0x46, 0x00), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(rim);
  Gleam(p, QPointF(25, 24), 3, 10, 8, 200);
}

// Symbol 7: the lucky red seven, the top prize.
void PaintSeven(QPainter& p) {
  QFont font = DisplayFont("DejaVu Sans", 66, QFont::Black);
  // Centred on the origin so that the shear leans the numeral about its own middle; the move to
  // (33, 33) applies after it. A point 25 above the middle shifts 3 to the right.
  QPainterPath seven = CentredText("7", font, QPointF(0, 0));
  QTransform slant;
  slant.translate(33, 33);
  slant.shear(-0.12, 0);
  seven = slant.map(seven);
  QLinearGradient red(QPointF(0, 4), QPointF(0, 62));
  red.setColorAt(0, QColor(0xFF, 0x88, 0x70));
  red.setColorAt(0.35, QColor(0xF0, 0x18, 0x20));
  red.setColorAt(1, QColor(0x80, 0x00, 0x08));
  PaintLettering(p, seven, red, kInk, 6.0, QColor(0xFF, 0xC8, 0x30), 3.2);
  p.save();
  // Keeps the wide gleam inside the numeral. The sparkles follow the restore because they reach
  // beyond it.
  p.setClipPath(seven);
  Gleam(p, QPointF(30, 12), 16, 4, -4, 150);
  p.restore();
  p.setPen(QPen(QColor(0x90, 0x58, 0x00), 0.8));
  p.setBrush(QColor(0xFF, 0xE0, 0x50));
  p.drawPath(SparklePath(QPointF(9, 12), 7));
  p.drawPath(SparklePath(QPointF(54, 50), 5.5));
  p.setBrush(QColor(255, 255, 255));
  p.setPen(Qt::NoPen);
  p.drawPath(SparklePath(QPointF(9, 12), 2.5));
}

// An unknown number paints nothing and leaves a plain tile, so raising kSymbolCount also needs a
// new case here.
void PaintSymbol(QPainter& p, int symbol) {
  switch (symbol) {
    case 1:
      PaintCherries(p);
      break;
    case 2:
      PaintLemon(p);
      break;
    case 3:
      PaintWatermelon(p);
      break;
    case 4:
      PaintPlum(p);
      break;
    case 5:
      PaintBar(p);
      break;
    case 6:
      PaintBell(p);
      break;
    case 7:
      PaintSeven(p);
      break;
  }
}

}  // namespace

QImage MakeSymbolStrip() {
  QImage strip = SolidImage(kStrip.w, kStrip.h, kReelIvory);
  for (int s = 1; s <= kSymbolCount; ++s) {
    // Each symbol is drawn on a tile of its own so that nothing spills into the next.
    QImage tile = SolidImage(kCellSize, kCellSize, kReelIvory);
    QPainter p;
    BeginSmooth(p, tile);
    PaintSymbol(p, s);
    // The painter must be finished with the tile before the tile is copied.
    p.end();
    QPainter copy(&strip);
    copy.drawImage(0, SymbolBox(s).y, tile);
    // The last symbol also fills the top of the strip, while its tile is still at hand.
    if (s == kSymbolCount) copy.drawImage(0, 0, tile);
  }
  return strip;
}

}  // namespace art
