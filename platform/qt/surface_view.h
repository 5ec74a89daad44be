#pragma once
// The client area of a form's window and the frame fast path that feeds it. A frame's
// changed parts reach the screen by the first of these that can take them:
//  1. The fast path on X11 with shared memory (MIT-SHM, and QT_XCB_NO_MITSHM not set):
//     the X server reads the parts from the surface's own memory (x11_shared_surface.h),
//     outside Qt's repaint; Qt's backing store catches up when the window is uncovered.
//  2. The fast path into Qt's backing store, on X11 without shared memory and on the
//     offscreen screen: the parts are written into the backing store's image and flushed,
//     outside Qt's repaint.
//  3. The fallback, Qt's own painting (paintEvent), everywhere else: on Wayland and any
//     other window system, for parts under a control, on a screen whose scale is not
//     whole, while the window is not exposed, and whenever the whole picture is made
//     anew.

#include <QBackingStore>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/bitmap.h"

namespace qtui {

class X11SharedSurface;

// The client area: the surface's pixels, drawn one to one in logical pixels. At scale 1
// Qt paints straight from the surface's own memory (its pixels 0x00RRGGBB are Qt's
// 32-bit RGB, whose top byte is not used), so the only copy between the game and the
// window system is the one into the backing store; on X11 a frame's parts away from the
// controls skip even that, read by the X server from the surface itself (the backing
// store catches up when the window is uncovered). On a screen the desktop scales by
// a whole factor, each pixel becomes a block of whole device pixels with no smoothing,
// so the pictures stay sharp: the changed parts are enlarged into a picture of device
// pixels, which is then painted one to one as well. The application asks for whole
// factors only; a screen that has another all the same goes through Qt's repaint alone.
class SurfaceView : public QWidget {
 public:
  SurfaceView(QWidget* parent, const plat::Bitmap& surface);
  ~SurfaceView() override;
  // Follows the surface's size.
  void FitSurface();
  // Sends these parts of the surface to the screen.
  void Show(const plat::ChangedParts& parts);
  void ShowAll();
  // A control on the surface was placed, shown or hidden (the window's sync tells).
  void ChildrenChanged() { child_places_known_ = false; }
  // Device pixels per pixel of the surface.
  int Scale() const { return scale_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Catches the window's expose, to bring the backing store up to date first.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Wraps the surface's memory again when the surface has moved or changed its size;
  // true when it did.
  bool Rewrap();
  // Brings the pictures in line with the surface's place and size and with `scale`;
  // false when that made them anew from the whole surface.
  bool Refresh(int scale);
  // The whole scale the surface is enlarged by for this screen; sets whole_ratio_.
  int ScreenScale();
  // The part of the surface into the enlarged picture, for a paint at a scale above 1.
  void Enlarge(const plat::Rect& part);
  // The fast path: writes the parts into the window's backing store (or hands them to
  // the X server) and sends them to the screen, outside Qt's repaint; false (nothing
  // done) where that cannot be done, and the fallback paints them.
  bool PaintStraight(const plat::ChangedParts& parts);
  // Hands the parts (cut to the surface, in its pixels) to the X server from the
  // surface's own memory, or on a scaled screen from their enlargement; false (nothing
  // sent) where that cannot be done.
  bool PutToX11(QWindow& handle, const QPoint& origin, const plat::Rect* parts, int count);
  bool CoveredByChild(const plat::ChangedParts& parts);
  bool CoveredByChildAnew(const plat::ChangedParts& parts);
  // The backing store's pixels where they are an image of 32-bit pixels, else null.
  static const QImage* BackingStoreImage(QBackingStore& store);

  const plat::Bitmap& surface_;
  QImage shared_;               // the surface's own pixels
  plat::Bitmap device_pixels_;  // at a scale above 1, the surface enlarged
  QImage enlarged_;             // device_pixels_'s pixels, for Qt to paint from
  int scale_ = 1;
  bool whole_ratio_ = true;              // whether the screen's device pixels per pixel are whole
  const uchar* checked_bits_ = nullptr;  // the backing store memory last looked at
  bool shared_with_server_ = false;      // whether the window system shares it
  std::vector<QRect> child_places_;      // where the shown controls are
  bool child_places_known_ = false;
  plat::ChangedParts last_parts_;  // the parts last looked at, and whether a control covers them
  bool last_parts_covered_ = false;
  std::unique_ptr<X11SharedSurface> x11_;  // frames straight from the surface, on X11
  bool x11_asked_ = false;
  QPointer<QWindow> watched_window_;  // the window whose exposes are caught
  // The box around what went to the X server straight and Qt's backing store lacks.
  plat::Rect behind_store_;
};

}  // namespace qtui
