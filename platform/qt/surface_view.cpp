#include "platform/qt/surface_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/qt/mapped_memory.h"
#include "platform/qt/pixel_copy.h"
#include "platform/qt/window_system.h"
#include "platform/qt/x11_shared_surface.h"

namespace qtui {

namespace {

// The rectangles as one region. Adding them one by one merges them one at a time; a
// frame's cells lie in rows of one height, apart from one another, which is already the
// form a region keeps (rows from the top, each from the left, none touching), so they
// are handed over whole.
QRegion RegionOf(QRect* rects, int count) {
  std::sort(rects, rects + count, [](const QRect& a, const QRect& b) {
    return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
  });
  bool rows = true;
  for (int i = 1; i < count && rows; ++i) {
    const QRect& a = rects[i - 1];
    const QRect& b = rects[i];
    rows = a.y() == b.y() ? a.height() == b.height() && b.x() > a.x() + a.width()
                          : b.y() >= a.y() + a.height();
  }
  QRegion region;
  if (rows) {
    region.setRects(rects, count);
  } else {
    for (int i = 0; i < count; ++i) region += rects[i];
  }
  return region;
}

}  // namespace

SurfaceView::SurfaceView(QWidget* parent, const plat::Bitmap& surface)
    : QWidget(parent), surface_(surface) {
  // Every pixel of the client area comes from the surface.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  FitSurface();
}

SurfaceView::~SurfaceView() {
  if (watched_window_) watched_window_->removeEventFilter(this);
}

void SurfaceView::FitSurface() {
  Rewrap();
  if (size() != shared_.size()) resize(shared_.size());
}

bool SurfaceView::Rewrap() {
  const auto* pixels = reinterpret_cast<const uchar*>(surface_.Pixels().data());
  if (shared_.constBits() == pixels && shared_.width() == surface_.Width() &&
      shared_.height() == surface_.Height()) {
    return false;
  }
  // Read only: Qt never writes into the game's surface.
  shared_ = surface_.IsEmpty()
                ? QImage()
                : QImage(pixels, surface_.Width(), surface_.Height(),
                         static_cast<qsizetype>(surface_.Width()) * 4, QImage::Format_RGB32);
  enlarged_ = QImage();  // made anew at the new size
  return true;
}

bool SurfaceView::CoveredByChild(const plat::ChangedParts& parts) {
  // A spin's frames change the same cells frame after frame.
  if (child_places_known_ && parts.count == last_parts_.count &&
      std::equal(parts.begin(), parts.end(), last_parts_.begin())) {
    return last_parts_covered_;
  }
  last_parts_ = parts;
  last_parts_covered_ = CoveredByChildAnew(parts);
  return last_parts_covered_;
}

bool SurfaceView::CoveredByChildAnew(const plat::ChangedParts& parts) {
  if (!child_places_known_) {
    child_places_.clear();
    for (const QObject* child : children()) {
      const auto* widget = qobject_cast<const QWidget*>(child);
      if (widget && !widget->isHidden()) child_places_.push_back(widget->geometry());
    }
    child_places_known_ = true;
  }
  for (const QRect& place : child_places_) {
    for (const plat::Rect& part : parts) {
      if (place.intersects(QRect(part.x, part.y, part.w, part.h))) return true;
    }
  }
  return false;
}

bool SurfaceView::PaintStraight(const plat::ChangedParts& parts) {
  // A part under a button or a label goes through Qt's repaint, which draws them over it;
  // so does every part on a screen whose scale is not whole (Qt maps it onto device
  // pixels of its own choosing, which a copy of whole blocks would not match).
  if (!whole_ratio_ || !BackingStoreTakesPixels() || CoveredByChild(parts)) return false;
  QWidget* top = window();
  QWindow* handle = top->windowHandle();
  QBackingStore* store = top->backingStore();
  if (!handle || !handle->isExposed() || !store) return false;
  const QPoint origin = mapTo(top, QPoint(0, 0));
  // The parts cut to the surface.
  std::array<plat::Rect, plat::ChangedParts::kMost> shown;
  int count = 0;
  for (const plat::Rect& part : parts) {
    const plat::Rect r = plat::Intersect(part, surface_.Bounds());
    if (!r.Empty()) shown[count++] = r;
  }
  if (count == 0) return true;
  if (PutToX11(*handle, origin, shown.data(), count)) return true;
  std::array<QRect, plat::ChangedParts::kMost> rects;  // in the window's own pixels
  for (int i = 0; i < count; ++i) {
    const plat::Rect& r = shown[i];
    rects[i] = QRect(origin.x() + r.x, origin.y() + r.y, r.w, r.h);
  }
  const QRegion region = RegionOf(rects.data(), count);
  const QImage* image = BackingStoreImage(*store);
  if (!image) return false;
  // Qt's begin-paint waits, on X11's shared memory, until the X server has read what was
  // sent before: a round trip to it every frame. Each part is the newest picture of its
  // place, so a server that is still reading the last frame at worst shows some of this
  // one early. Backing stores of private memory are sent at the flush only from what a
  // paint began on, so there the paint is begun as Qt's own would be.
  if (image->constBits() != checked_bits_) {
    checked_bits_ = image->constBits();
    shared_with_server_ = InSharedMapping(checked_bits_);
  }
  const bool begin = !shared_with_server_;
  if (begin) {
    store->beginPaint(region);
    image = BackingStoreImage(*store);
    if (!image) {
      store->endPaint();
      return false;
    }
  }
  const int s = scale_;
  if (image->width() < (origin.x() + width()) * s ||
      image->height() < (origin.y() + height()) * s) {
    if (begin) store->endPaint();
    return false;
  }
  // Written in place: the image is the backing store's own memory, and asking Qt for
  // writable bits could make it copy the image.
  auto* bits = reinterpret_cast<std::uint32_t*>(const_cast<uchar*>(image->constBits()));
  const std::ptrdiff_t pitch = image->bytesPerLine() / 4;
  for (int i = 0; i < count; ++i) {
    const plat::Rect& r = shown[i];
    CopyEnlarged(surface_, r, s, bits + (origin.y() + r.y) * s * pitch + (origin.x() + r.x) * s,
                 pitch);
  }
  if (begin) store->endPaint();
  store->flush(region, handle);
  return true;
}

bool SurfaceView::PutToX11(QWindow& handle, const QPoint& origin, const plat::Rect* parts,
                           int count) {
  if (!x11_asked_) {
    x11_asked_ = true;
    x11_ = X11SharedSurface::ForDisplay();
  }
  if (!x11_) return false;
  const int s = scale_;
  if (s == 1) {
    if (!x11_->Put(handle, surface_, origin.x(), origin.y(), parts, count)) return false;
  } else {
    // On a scaled screen the parts go from the enlarged picture, which the server maps too.
    if (enlarged_.constBits() != reinterpret_cast<const uchar*>(device_pixels_.Pixels().data()))
      return false;
    std::array<plat::Rect, plat::ChangedParts::kMost> enlarged;
    for (int i = 0; i < count; ++i) {
      const plat::Rect& r = parts[i];
      Enlarge(r);
      enlarged[i] = plat::Rect{r.x * s, r.y * s, r.w * s, r.h * s};
    }
    if (!x11_->Put(handle, device_pixels_, origin.x() * s, origin.y() * s, enlarged.data(), count))
      return false;
  }
  // Qt's backing store now lags behind the screen there, and Qt sends from it when the
  // window is uncovered: it is brought up to date at that moment.
  if (watched_window_ != &handle) {
    if (watched_window_) watched_window_->removeEventFilter(this);
    watched_window_ = &handle;
    handle.installEventFilter(this);
  }
  for (int i = 0; i < count; ++i) behind_store_ = plat::Union(behind_store_, parts[i]);
  return true;
}

bool SurfaceView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watched_window_ && event->type() == QEvent::Expose && !behind_store_.Empty()) {
    const plat::Rect r = behind_store_;
    behind_store_ = plat::Rect{};
    repaint(QRect(r.x, r.y, r.w, r.h));
  }
  return QWidget::eventFilter(watched, event);
}

const QImage* SurfaceView::BackingStoreImage(QBackingStore& store) {
  QPaintDevice* device = store.paintDevice();
  if (!device || device->devType() != QInternal::Image) return nullptr;
  const auto* image = static_cast<const QImage*>(device);
  // 32-bit pixels 0xAARRGGBB, as the surface's.
  switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      return image;
    default:
      return nullptr;
  }
}

void SurfaceView::Show(const plat::ChangedParts& parts) {
  if (!Refresh(scale_)) {
    update();  // the whole picture was made anew
    return;
  }
  // The fast path: straight into the backing store (or, on X11 with shared memory, from
  // the surface to the X server) and on to the screen, where the window system allows
  // it; else the fallback, Qt's own painting: one request for all the parts, which Qt
  // keeps apart and paints only them.
  if (PaintStraight(parts)) return;
  QRegion region;
  for (const plat::Rect& part : parts) {
    const plat::Rect r = plat::Intersect(part, surface_.Bounds());
    if (!r.Empty()) region += QRect(r.x, r.y, r.w, r.h);
  }
  if (!region.isEmpty()) update(region);
}

void SurfaceView::ShowAll() {
  Refresh(ScreenScale());
  update();
}

int SurfaceView::ScreenScale() {
  // The application asks Qt for whole factors only. A screen that still has another
  // (a compositor's own fractional scale) is painted from the next whole enlargement,
  // which Qt smooths down to it: one scale for the whole picture all the same.
  const qreal ratio = devicePixelRatioF();
  const long whole = std::lround(ratio);
  whole_ratio_ = whole >= 1 && std::abs(ratio - static_cast<qreal>(whole)) < 1e-6;
  return whole_ratio_ ? static_cast<int>(whole)
                      : std::max(1, static_cast<int>(std::ceil(ratio - 1e-6)));
}

bool SurfaceView::Refresh(int scale) {
  const bool moved = Rewrap();
  const bool fits = scale == 1 || (enlarged_.width() == shared_.width() * scale &&
                                   enlarged_.height() == shared_.height() * scale);
  if (!moved && scale == scale_ && fits) return true;
  scale_ = scale;
  enlarged_ = QImage();
  // Filled part by part as the parts are painted or sent; on X11 in memory the X server
  // maps too, so that the parts can be sent from it.
  if (scale_ > 1 && !shared_.isNull()) {
    if (SurfacesGoStraightToX11()) device_pixels_.PlaceIn(&ServerMappableMemory());
    device_pixels_.SetSize(shared_.width() * scale_, shared_.height() * scale_);
    enlarged_ = QImage(reinterpret_cast<uchar*>(device_pixels_.Row(0)), device_pixels_.Width(),
                       device_pixels_.Height(), static_cast<qsizetype>(device_pixels_.Width()) * 4,
                       QImage::Format_RGB32);
  }
  return false;
}

void SurfaceView::Enlarge(const plat::Rect& part) {
  const int s = scale_;
  const plat::Rect r = plat::Intersect(part, surface_.Bounds());
  if (r.Empty() || enlarged_.width() != surface_.Width() * s ||
      enlarged_.height() != surface_.Height() * s) {
    return;
  }
  const std::ptrdiff_t pitch = enlarged_.bytesPerLine() / 4;
  // The picture wraps device_pixels_: asking for writable bits could detach it from them.
  auto* bits = reinterpret_cast<std::uint32_t*>(const_cast<uchar*>(enlarged_.constBits()));
  CopyEnlarged(surface_, r, s, bits + r.y * s * pitch + r.x * s, pitch);
}

// The fallback, Qt's own painting: every repaint Qt asks for, and the frames the fast
// path cannot take.
void SurfaceView::paintEvent(QPaintEvent* event) {
  // The screen's scale is looked at here, not at every frame: a window that moves to a
  // screen of another scale is painted anew in any case.
  if (!Refresh(ScreenScale())) update();
  const QRect painted = event->rect();
  if (painted.contains(QRect(behind_store_.x, behind_store_.y, behind_store_.w, behind_store_.h)))
    behind_store_ = plat::Rect{};
  QPainter painter(this);
  if (!whole_ratio_) painter.setRenderHint(QPainter::SmoothPixmapTransform);
  if (scale_ > 1 && !enlarged_.isNull()) {
    // In device pixels: the enlarged picture goes to the backing store one to one.
    painter.setWorldTransform(QTransform::fromScale(1.0 / scale_, 1.0 / scale_));
  }
  const QImage& picture = scale_ > 1 && !enlarged_.isNull() ? enlarged_ : shared_;
  const int s = &picture == &enlarged_ ? scale_ : 1;
  // The surface's pixels leave their top byte at 0, which Qt copies as it stands. A
  // Wayland compositor then shows the picture see-through wherever it is not told that
  // the window is opaque (it is not, after a maximise is taken back), so there the alpha
  // is filled in. An X11 window of depth 24 has no alpha to fill (its backing store has
  // an alpha channel all the same: asking that would cost every frame a pass).
  const bool fill_alpha = OnWayland();
  // Each part on its own, clipped to itself: Qt then copies rows straight across,
  // rather than the box around all the parts.
  for (const QRect& logical : event->region()) {
    if (s > 1) Enlarge(plat::Rect{logical.x(), logical.y(), logical.width(), logical.height()});
    const QRect r(logical.x() * s, logical.y() * s, logical.width() * s, logical.height() * s);
    painter.setClipRect(r);
    painter.drawImage(r.topLeft(), picture, r);
    if (fill_alpha) {
      // Opaque black under a picture of alpha 0: its colours as they are, alpha 255.
      painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
      painter.fillRect(r, Qt::black);
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
  }
}

}  // namespace qtui
