/*
 * Paints one lamp picture, lit or unlit, in layers from the navy background up to the shine on the
 * glass. Both states share the same capsule, glass and star geometry, so switching pictures in the
 * window changes the light without moving the lamp.
 */
#include "tools/make_sheet/lamps.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include "tools/art_layout/art_layout.h"
#include "tools/make_sheet/paint_kit.h"
#include "tools/make_sheet/palette.h"

namespace art {

QImage MakeLamp(bool lit) {
  const Box box = LampBox(lit);
  QImage image = SolidImage(box.w, box.h, kNavyColour);
  QPainter p;
  BeginSmooth(p, image);
  const QRectF capsule(3.5, 4.5, box.w - 7, box.h - 9);
  const QPointF centre = capsule.center();
  if (lit) {
    // The halo fades out before the picture's edge, so the lamp sits in the navy.
    QRadialGradient halo(QPointF(0, 0), box.w / 2.0);
    halo.setColorAt(0, QColor(0xFF, 0xE8, 0x70, 200));
    halo.setColorAt(0.7, QColor(0xFF, 0xC0, 0x30, 90));
    halo.setColorAt(1, QColor(0xFF, 0xA0, 0x00, 0));
    // The halo is a circle of radius 36 squeezed by 32 / 72 into an ellipse that just touches the
    // picture's edges, where its alpha is 0. The painter is saved and restored because the capsule
    // must not be squeezed as well.
    p.save();
    p.translate(centre);
    p.scale(1.0, box.h / double(box.w));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(0, 0), box.w / 2.0, box.w / 2.0);
    p.restore();
  }
  QLinearGradient chrome(capsule.topLeft(), capsule.bottomLeft());
  chrome.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
  chrome.setColorAt(0.5, QColor(0x90, 0x98, 0xA8));
  chrome.setColorAt(1, QColor(0xE0, 0xE4, 0xF0));
  p.setPen(QPen(QColor(0x10, 0x10, 0x28), 1.2));
  p.setBrush(chrome);
  p.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);

  // For a 72 x 32 lamp the capsule is 65 x 23 and the glass 60 x 18, which leaves a 2.5 px chrome
  // rim.
  const QRectF glass = capsule.adjusted(2.5, 2.5, -2.5, -2.5);
  QRadialGradient fill(centre + QPointF(0, -2), glass.width() / 2);
  if (lit) {
    fill.setColorAt(0, QColor(0xFF, 0xFF, 0xF0));
    fill.setColorAt(0.35, QColor(0xFF, 0xF0, 0x60));
    fill.setColorAt(1, QColor(0xFF, 0x90, 0x00));
  } else {
    fill.setColorAt(0, QColor(0x6A, 0x22, 0x10));
    fill.setColorAt(1, QColor(0x28, 0x06, 0x04));
  }
  p.setPen(QPen(QColor(0x30, 0x10, 0x08), 0.8));
  p.setBrush(fill);
  p.drawRoundedRect(glass, glass.height() / 2, glass.height() / 2);

  const QPainterPath star = StarPath(centre + QPointF(0, 0.5), 7.5);
  p.setPen(Qt::NoPen);
  p.setBrush(lit ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x84, 0x3C, 0x1C));
  p.drawPath(star);
  // The glass catches the light along its top either way.
  QLinearGradient shine(glass.topLeft(), glass.bottomLeft());
  shine.setColorAt(0, QColor(255, 255, 255, lit ? 170 : 90));
  shine.setColorAt(0.45, QColor(255, 255, 255, 0));
  p.setBrush(shine);
  // This patch spans y 8 to 16, while the shine is fully transparent from about y 15, so its lower
  // edge leaves no visible line.
  p.drawRoundedRect(glass.adjusted(4, 1, -4, -glass.height() / 2), 4, 4);
  return image;
}

}  // namespace art
