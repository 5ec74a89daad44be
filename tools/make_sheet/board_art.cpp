/*
 * Paints the board and the numbered markers that sit on its edge. Positions come from the window
 * layout and are shifted into the coordinates of the picture being painted, so the wells meet the
 * cells and the markers meet the board once the window is put together. MakeMarker takes a
 * finished board as its background, so MakeBoard has to run first, and the board must be repainted
 * before the markers whenever its look changes.
 */
#include "tools/make_sheet/board_art.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include "tools/art_layout/art_layout.h"
#include "tools/make_sheet/paint_kit.h"
#include "tools/make_sheet/palette.h"

namespace art {
namespace {

constexpr int kRim = 4;

QRectF WellInBoard(int cell) {
  return QRectF(CellX(cell) - kBoardX, CellY(cell) - kBoardY, kCellSize, kCellSize);
}

QPointF CellCentreInBoard(int cell) {
  return WellInBoard(cell).center();
}

// The pay line from board edge to board edge through the centres of its cells.
QLineF GuideLine(int line) {
  // Cells 0 and 2 of a line are its ends, two pitches apart, so half their distance is one step.
  // The reach is the way from an outer cell's centre to the board's edge, as a share of a pitch.
  // It applies to x and y alike, so rows and columns end at an edge and diagonals in a corner.
  const QPointF a = CellCentreInBoard(LineCell(line, 0));
  const QPointF c = CellCentreInBoard(LineCell(line, 2));
  const QPointF d = (c - a) / 2;  // one cell pitch along the line
  const double reach = (kCellInset + kCellSize / 2.0) / kCellPitch;
  return QLineF(a - d * reach, c + d * reach);
}

}  // namespace

QImage MakeBoard() {
  const int size = kBoard.w;
  QImage image = SolidImage(size, size, Qt::black);
  QPainter p;
  BeginSmooth(p, image);
  QLinearGradient face(QPointF(0, 0), QPointF(0, size));
  face.setColorAt(0, QColor(0x6A, 0x0C, 0x18));
  face.setColorAt(1, QColor(0x2A, 0x03, 0x0A));
  p.setPen(Qt::NoPen);
  p.setBrush(face);
  p.drawRect(0, 0, size, size);
  // The lacquer catches the light towards the top left.
  QRadialGradient sheen(QPointF(size * 0.25, size * 0.15), size * 0.75);
  sheen.setColorAt(0, QColor(255, 190, 190, 60));
  sheen.setColorAt(1, QColor(255, 190, 190, 0));
  p.setBrush(sheen);
  p.drawRect(0, 0, size, size);

  for (int line = 1; line <= kLineCount; ++line) {
    const QLineF guide = GuideLine(line);
    // The dark stroke goes under the coloured one and shows (5 - 2.4) / 2 = 1.3 px on either side.
    p.setPen(QPen(QColor(0, 0, 0, 150), 5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(guide);
    p.setPen(QPen(kLineColour[line - 1], 2.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(guide);
  }

  // The wells are painted over the guides, so the lines remain visible only between them. Within a
  // well the layers run from large to small: bezel 6 px out, dark ring 2 px out, then ivory
  // exactly where the cell lands.
  for (int cell = 0; cell < 9; ++cell) {
    const QRectF well = WellInBoard(cell);
    const QRectF bezel = well.adjusted(-6, -6, 6, 6);
    QLinearGradient chrome(bezel.topLeft(), bezel.bottomRight());
    chrome.setColorAt(0, QColor(0xFF, 0xF4, 0xC0));
    chrome.setColorAt(0.5, QColor(0xD0, 0x98, 0x28));
    chrome.setColorAt(1, QColor(0x70, 0x40, 0x00));
    p.setPen(QPen(QColor(0x20, 0x04, 0x04), 1.2));
    p.setBrush(chrome);
    p.drawRoundedRect(bezel, 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x06, 0x02));
    p.drawRect(well.adjusted(-2, -2, 2, 2));
    p.setBrush(kReelIvory);
    p.drawRect(well);
  }

  QLinearGradient gold(QPointF(0, 0), QPointF(size, size));
  gold.setColorAt(0, QColor(0xFF, 0xF0, 0xA0));
  gold.setColorAt(0.5, QColor(0xE0, 0xA8, 0x20));
  gold.setColorAt(1, QColor(0x80, 0x48, 0x00));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QBrush(gold), kRim, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  // A pen is centred on its path, so insetting by half of kRim makes the 4 px rim cover pixels 0
  // to 3. The thin line below lies at 4.5 and fills pixel 4.
  p.drawRect(QRectF(kRim / 2.0, kRim / 2.0, size - kRim, size - kRim));
  p.setPen(QPen(QColor(0x20, 0x02, 0x04), 1));
  p.drawRect(QRectF(kRim + 0.5, kRim + 0.5, size - 2 * kRim - 1, size - 2 * kRim - 1));
  return image;
}

QImage MakeMarker(bool lit, int line, const QImage& board) {
  const Box at = MarkerAt(line);
  // What lies under the marker on the window.
  QImage image = SolidImage(at.w, at.h, kNavyColour);
  QPainter p;
  BeginSmooth(p, image);
  // Both positions are in window coordinates; their difference puts the board where it lies
  // relative to the marker. Whatever falls outside the small picture is clipped, and navy stays
  // where the board does not reach.
  p.drawImage(kBoardX - at.x, kBoardY - at.y, board);

  const QColor colour = kLineColour[line - 1];
  const QPointF centre(at.w / 2.0, at.h / 2.0);
  const double r = 10.8;
  QLinearGradient chrome(QPointF(0, 0), QPointF(0, at.h));
  chrome.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
  chrome.setColorAt(0.5, QColor(0x98, 0x98, 0xA8));
  chrome.setColorAt(1, QColor(0xE8, 0xE8, 0xF0));
  p.setPen(QPen(QColor(0x10, 0x08, 0x10), 1.0));
  p.setBrush(chrome);
  p.drawEllipse(centre, r, r);

  QRadialGradient glass(centre + QPointF(-2.5, -3), r);
  if (lit) {
    glass.setColorAt(0, Lighter(colour, 0.85));
    glass.setColorAt(0.5, colour);
    glass.setColorAt(1, Darker(colour, 0.35));
  } else {
    glass.setColorAt(0, Darker(colour, 0.55));
    glass.setColorAt(1, Darker(colour, 0.85));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(glass);
  p.drawEllipse(centre, r - 2, r - 2);

  const QPainterPath number =
      CentredText(QString::number(line), DisplayFont("DejaVu Sans", 13, QFont::Bold), centre);
  if (lit)
    PaintLettering(p, number, Qt::white, Darker(colour, 0.6), 2.4);
  else
    PaintLettering(p, number, Darker(colour, 0.25), QColor(0, 0, 0, 0), 0);
  return image;
}

}  // namespace art
