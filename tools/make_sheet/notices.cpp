/*
 * Paints the notices shown across the middle of the window and the game's title, each as a picture
 * with a mask. The makers hand MakeMasked a size for the picture, a size for the design space and
 * a function that paints in that space. Notices are designed at the size of kNoticeArea because
 * the window stretches them to it, while the title is designed at its own size because it is
 * copied unscaled. Plates are painted before lettering, and PaintPlate gives them a common edge.
 */
#include "tools/make_sheet/notices.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include "tools/art_layout/art_layout.h"
#include "tools/make_sheet/palette.h"

namespace art {
namespace {

// Every notice is designed in the space it is seen in on the window.
constexpr double kShownW = kNoticeArea.w;
constexpr double kShownH = kNoticeArea.h;
// Plates reach from 4 px below the top to 4 px above the bottom of the area, so that they
// hide the middle row of cells (20 to 83 in the area) completely.
constexpr double kPlateTop = 4;
// The widest plate stroke used with these limits is 3.5 + 4 = 7.5 px, half of it outside the path.
// Its 3.75 px fit into the 4 px margin, so the dark edge is not cut off by the area.
constexpr double kPlateBottom = kShownH - 4;

// Top and bottom are painter coordinates, not fractions of the shape, so they should match the
// height of what is filled. Beyond them the end colours simply continue.
QLinearGradient Vertical(double top, double bottom, std::initializer_list<QGradientStop> stops) {
  QLinearGradient g(QPointF(0, top), QPointF(0, bottom));
  g.setStops(QGradientStops(stops));
  return g;
}

QLinearGradient Gold(double top, double bottom) {
  return Vertical(top, bottom,
                  {{0, QColor(0xFF, 0xFA, 0xC8)},
                   {0.45, QColor(0xFF, 0xD2, 0x30)},
                   {0.55, QColor(0xE8, 0xA0, 0x10)},
                   {1, QColor(0xFF, 0xE0, 0x70)}});
}

// A plate with a dark outer edge and a coloured inner border.
void PaintPlate(QPainter& p, const QPainterPath& shape, const QBrush& fill, const QBrush& border,
                double border_width) {
  // The ink stroke is 4 px wider than the border drawn over the same path, so 2 px of it show on
  // both sides of the border. The second pass has no brush, or it would paint over the fill.
  p.setPen(QPen(kInk, border_width + 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(shape);
  p.setPen(QPen(border, border_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shape);
}

void PaintSparkles(QPainter& p, std::initializer_list<QPointF> where, double r) {
  p.setPen(QPen(QColor(0x60, 0x38, 0x00), 1.0));
  p.setBrush(QColor(0xFF, 0xF4, 0xA0));
  for (const QPointF& c : where) p.drawPath(SparklePath(c, r));
}

}  // namespace

MaskedArt MakeGameOverNotice() {
  return MakeMasked(kGameOverNotice.picture.w, kGameOverNotice.picture.h, kShownW, kShownH,
                    [](QPainter& p) {
                      constexpr double kBorder = 3.5, kOutline = 5.0;
                      const QRectF plate(5, kPlateTop, kShownW - 10, kPlateBottom - kPlateTop);
                      QPainterPath shape;
                      shape.addRoundedRect(plate, 20, 20);
                      PaintPlate(p, shape,
                                 Vertical(kPlateTop, kPlateBottom,
                                          {{0, QColor(0x50, 0x50, 0x64)},
                                           {0.5, QColor(0x1C, 0x1C, 0x2A)},
                                           {1, QColor(0x08, 0x08, 0x10)}}),
                                 QColor(0xE0, 0x20, 0x30), kBorder);
                      // The letters and their outline keep clear of the border's dark rim by as
                      // much as the red is wide, so that the plate frames the words instead of
                      // meeting them.
                      const double rim = (kBorder + 4) / 2;
                      // With the numbers above, rim is 3.75 and the text may be as wide as the
                      // plate less 2 * (3.75 + 3.5 + 2.5) = 19.5 px. Only half the outline counts,
                      // since the stroke is centred on the letters' contour.
                      const double room = plate.width() - 2 * (rim + kBorder + kOutline / 2);
                      const QPainterPath text =
                          CentredText("GAME OVER", DisplayFont("DejaVu Sans", 44, QFont::Black),
                                      QPointF(kShownW / 2, kShownH / 2), room);
                      PaintLettering(p, text,
                                     Vertical(24, 64,
                                              {{0, QColor(0xFF, 0xFF, 0xFF)},
                                               {0.5, QColor(0xC8, 0xCC, 0xDC)},
                                               {1, QColor(0x88, 0x8C, 0xA0)}}),
                                     kInk, kOutline);
                    });
}

MaskedArt MakeBonusNotice() {
  return MakeMasked(kBonusNotice.picture.w, kBonusNotice.picture.h, kShownW, kShownH,
                    [](QPainter& p) {
                      // A ribbon with notched ends.
                      QPainterPath shape;
                      shape.moveTo(3, kPlateTop);
                      shape.lineTo(kShownW - 3, kPlateTop);
                      // The side points lie 14 px further in than the corners, which cuts the
                      // notches at half height.
                      shape.lineTo(kShownW - 17, kShownH / 2);
                      shape.lineTo(kShownW - 3, kPlateBottom);
                      shape.lineTo(3, kPlateBottom);
                      shape.lineTo(17, kShownH / 2);
                      shape.closeSubpath();
                      PaintPlate(p, shape,
                                 Vertical(kPlateTop, kPlateBottom,
                                          {{0, QColor(0x7C, 0xF0, 0x6A)},
                                           {0.5, QColor(0x18, 0xA0, 0x30)},
                                           {1, QColor(0x06, 0x50, 0x18)}}),
                                 Gold(kPlateTop, kPlateBottom), 3.5);
                      QFont font = DisplayFont("DejaVu Sans", 33, QFont::Black);
                      // The letters are narrowed to 88% to leave room for the stars at both ends.
                      font.setStretch(88);
                      const QPainterPath text =
                          CentredText("BONUS GAME", font, QPointF(kShownW / 2, kShownH / 2));
                      // The gradient runs over the height of the letters, not of the plate, so the
                      // words show its full range from light to dark gold.
                      PaintLettering(p, text, Gold(28, 60), kInk, 5.0);
                      p.setPen(QPen(kInk, 1.5));
                      p.setBrush(QColor(0xFF, 0xF0, 0x60));
                      for (double x : {30.0, kShownW - 30})
                        p.drawPath(StarPath(QPointF(x, kShownH / 2 + 1), 9.5));
                    });
}

MaskedArt MakeBigWinNotice() {
  return MakeMasked(
      kBigWinNotice.picture.w, kBigWinNotice.picture.h, kShownW, kShownH, [](QPainter& p) {
        // A starburst stretched to the width of the area. Its points lie on rounded
        // rectangles (superellipses), so that it hides the whole row of cells.
        QPainterPath shape;
        const QPointF c(kShownW / 2, kShownH / 2);
        const int spikes = 28;
        // Returns the point at angle a on the curve |x/rx|^5 + |y/ry|^5 = 1, relative to the
        // centre. At angle 0 this is (rx, 0). Where x/rx equals y/ry the point still reaches 87%
        // of both half-sizes, against 71% on an ellipse, and this fills the corners where the
        // outer cells would otherwise look out.
        auto rim = [](double a, double rx, double ry) {
          const double cx = std::cos(a), sy = std::sin(a);
          const double r =
              std::pow(std::pow(std::abs(cx) / rx, 5) + std::pow(std::abs(sy) / ry, 5), -0.2);
          return QPointF(cx * r, sy * r);
        };
        for (int i = 0; i < 2 * spikes; ++i) {
          const double a = i * M_PI / spikes;
          // Even steps give the 28 tips and odd steps the 28 notches between them. The inner curve
          // decides what is hidden, so shrinking 133 or 38 can uncover parts of the cells.
          const QPointF q = c + (i % 2 == 0 ? rim(a, 146, 44) : rim(a, 133, 38));
          if (i == 0)
            shape.moveTo(q);
          else
            shape.lineTo(q);
        }
        shape.closeSubpath();
        QRadialGradient burst(c, 150);
        burst.setColorAt(0, QColor(0xFF, 0xFF, 0xD0));
        burst.setColorAt(0.5, QColor(0xFF, 0xD0, 0x30));
        burst.setColorAt(1, QColor(0xF0, 0x70, 0x00));
        PaintPlate(p, shape, burst, QColor(0xFF, 0xF0, 0x90), 2.0);
        const QPainterPath text =
            CentredText("BIG WIN!", DisplayFont("DejaVu Sans", 46, QFont::Black), c);
        // The white 3.5 px stroke lies inside the 7 px ink outline, so the red letters stand out
        // from the yellow burst.
        PaintLettering(p, text,
                       Vertical(22, 66,
                                {{0, QColor(0xFF, 0x80, 0x70)},
                                 {0.5, QColor(0xE8, 0x10, 0x18)},
                                 {1, QColor(0x90, 0x00, 0x08)}}),
                       kInk, 7.0, QColor(0xFF, 0xFF, 0xFF), 3.5);
      });
}

namespace {

// The common design of the save and load notices, which differ in words and colours only. The
// painting function captures the parameters by reference, so it has to run before this function
// returns.
MaskedArt MakeFilePlate(const MaskedBox& box, const QString& word, const QString& japanese,
                        const QColor& light, const QColor& dark) {
  return MakeMasked(box.picture.w, box.picture.h, kShownW, kShownH, [&](QPainter& p) {
    QPainterPath shape;
    shape.addRoundedRect(QRectF(5, kPlateTop, kShownW - 10, kPlateBottom - kPlateTop), 22, 22);
    PaintPlate(
        p, shape,
        Vertical(kPlateTop, kPlateBottom, {{0, light}, {0.5, Mix(light, dark, 0.6)}, {1, dark}}),
        QColor(0xFF, 0xFF, 0xFF), 3.0);
    const QPainterPath text =
        CentredText(word, DisplayFont("DejaVu Sans", 40, QFont::Black), QPointF(kShownW / 2, 35));
    PaintLettering(p, text, Qt::white, kInk, 5.0);
    const QPainterPath sub = CentredText(japanese, GothicFont(19), QPointF(kShownW / 2, 67));
    PaintLettering(p, sub, QColor(0xFF, 0xF0, 0xA0), kInk, 3.0);
  });
}

}  // namespace

MaskedArt MakeSaveNotice() {
  return MakeFilePlate(kSaveNotice, "SAVE", "セーブしています", QColor(0x70, 0x90, 0xFF),
                       QColor(0x10, 0x20, 0x80));
}

MaskedArt MakeLoadNotice() {
  return MakeFilePlate(kLoadNotice, "LOAD", "ロードしています", QColor(0x60, 0xE0, 0xD0),
                       QColor(0x05, 0x60, 0x58));
}

MaskedArt MakeTitle() {
  const Box box = kTitle.picture;
  return MakeMasked(box.w, box.h, box.w, box.h, [&](QPainter& p) {
    QFont font = DisplayFont("DejaVu Sans", 84, QFont::Black);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    QPainterPath text = CentredText("ZANDORIK", font, QPointF(box.w / 2.0, box.h / 2.0));
    QTransform slant;
    // QTransform applies the last call first: the text moves to the origin, is sheared there and
    // moves back, so it leans without drifting sideways. A point 40 px above the centre shifts 4.8
    // px to the right.
    slant.translate(box.w / 2.0, box.h / 2.0);
    slant.shear(-0.12, 0);
    slant.translate(-box.w / 2.0, -box.h / 2.0);
    text = slant.map(text);
    // A drop shadow, then the lettering in gold with a red rim.
    p.setPen(QPen(kInk, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kInk);
    // The shadow is stroked 12 px wide, slightly more than the 11 px outline, and shows mainly at
    // the right and below because of the offset. It must be painted before the lettering that
    // covers it.
    p.drawPath(text.translated(4, 4));
    PaintLettering(p, text, Gold(8, 88), kInk, 11.0, QColor(0xD8, 0x10, 0x20), 5.0);
    // With radius 11 and centres 14 px from the sides, the sparkles stay 3 px clear of the
    // picture's left and right edges.
    PaintSparkles(p, {QPointF(14, 22), QPointF(box.w - 14, 76)}, 11);
  });
}

}  // namespace art
