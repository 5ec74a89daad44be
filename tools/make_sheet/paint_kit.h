#pragma once
// Small drawing helpers shared by the pictures of the sheet.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <functional>

namespace art {

// An opaque picture of the given size, filled with one colour.
QImage SolidImage(int width, int height, const QColor& fill);

// A painter with antialiasing on, for a whole image.
void BeginSmooth(QPainter& painter, QImage& image);

// A masked picture as the game draws it: the mask black where the picture is opaque and
// white elsewhere, the picture black wherever its mask is white.
struct MaskedArt {
  QImage picture;
  QImage mask;
};

// Draws `draw` in a design space of design_w x design_h onto a transparent image of
// sheet_w x sheet_h (scaled to fit), then splits coverage into picture and mask: a pixel
// at least half covered is opaque. Pictures that the game stretches are designed at the
// size they are shown at and squeezed into their place in the sheet.
MaskedArt MakeMasked(int sheet_w, int sheet_h, double design_w, double design_h,
                     const std::function<void(QPainter&)>& draw);

// Fonts by family, with the pixel size and weight asked for.
QFont DisplayFont(const QString& family, double pixel_size, QFont::Weight weight);
// The Japanese gothic face.
QFont GothicFont(double pixel_size);

// The outline of `text` in `font`, centred on `centre` (by its ink, not its advance).
QPainterPath CentredText(const QString& text, const QFont& font, QPointF centre);
// The same, narrowed about its centre, as a letterer condenses a word, if its ink would
// be wider than `max_width`.
QPainterPath CentredText(const QString& text, const QFont& font, QPointF centre, double max_width);

// Paints a path as lettering: a wide dark outline, an optional inner rim, then the fill.
void PaintLettering(QPainter& painter, const QPainterPath& path, const QBrush& fill,
                    const QColor& outline, double outline_width, const QColor& rim = QColor(),
                    double rim_width = 0);

// A five-pointed star of outer radius r (inner radius r * inner) pointing up.
QPainterPath StarPath(QPointF centre, double r, double inner = 0.45);
// A four-pointed sparkle.
QPainterPath SparklePath(QPointF centre, double r);

// Colour arithmetic for shading.
QColor Mix(const QColor& a, const QColor& b, double t);
QColor Lighter(const QColor& c, double t);  // towards white
QColor Darker(const QColor& c, double t);   // towards black

}  // namespace art
