/*
 * Keeps surface pixels in memory files and has the X server draw changed parts straight from them.
 * The allocator behind ServerMappableMemory must have supplied a surface's pixels, because Put
 * finds the memory file by looking up the pixel address there. Put then checks the window's
 * visual, gets a server segment for the block and queues one request per part. The block table is
 * shared by the whole process, while segments, the graphics context and the remembered window
 * belong to one X11SharedSurface. When a step before the requests fails, Put returns false and the
 * caller has to show the frame another way.
 */
#include "platform/qt/x11_shared_surface.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace qtui {

namespace {

// Blocks of memory, each in a memory file that can be handed to the X server.
class MemoryFiles final : public plat::PixelMemory {
 public:
  // Ids count up from 1 and are not reused, unlike addresses and descriptors. A segment made for a
  // freed block therefore cannot be taken for a newer block at the same address.
  struct Block {
    std::uint64_t id = 0;
    int fd = -1;
    char* base = nullptr;
    std::size_t bytes = 0;
  };

  void* Allocate(std::size_t bytes) override {
    // mmap refuses a length of zero, so an empty request still gets one byte.
    const std::size_t size = std::max<std::size_t>(bytes, 1);
    const int fd = memfd_create("zandorik-surface", MFD_CLOEXEC);
    if (fd >= 0 && ftruncate(fd, static_cast<off_t>(size)) == 0) {
      void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
      if (p != MAP_FAILED) {
        blocks_.push_back(Block{++last_id_, fd, static_cast<char*>(p), size});
        return p;
      }
    }
    // Reached with an open descriptor when sizing or mapping failed; no table entry owns it, so it
    // is closed here.
    if (fd >= 0) close(fd);
    return ::operator new(size);  // plain memory: the surface is then sent the usual way
  }

  void Free(void* p, std::size_t) override {
    // Matches only the exact pointer Allocate returned, not one inside a block. The size argument
    // is not needed, since the block records its own.
    const auto it =
        std::find_if(blocks_.begin(), blocks_.end(), [p](const Block& b) { return b.base == p; });
    // A pointer missing from the table came from the plain-memory fallback.
    if (it == blocks_.end()) {
      ::operator delete(p);
      return;
    }
    // This ends only the program's own mapping. A server segment for the block is detached later,
    // when SegmentFor next meets a new block or the X11SharedSurface is destroyed.
    munmap(it->base, it->bytes);
    close(it->fd);
    blocks_.erase(it);
  }

  // The block that holds `bytes` from `p`, or null.
  const Block* Find(const void* p, std::size_t bytes) const {
    const char* at = static_cast<const char*>(p);
    for (const Block& b : blocks_) {
      // The size is compared before the subtraction, so b.bytes - bytes cannot wrap. For 1024
      // bytes in a block of 4096, offsets 0 to 3072 pass.
      if (at >= b.base && bytes <= b.bytes &&
          at - b.base <= static_cast<std::ptrdiff_t>(b.bytes - bytes))
        return &b;
    }
    return nullptr;
  }

  // Lets SegmentFor tell which of its segments have outlived their memory.
  bool Live(std::uint64_t id) const {
    return std::any_of(blocks_.begin(), blocks_.end(), [id](const Block& b) { return b.id == id; });
  }

 private:
  std::vector<Block> blocks_;
  std::uint64_t last_id_ = 0;
};

MemoryFiles& Files() {
  // Never destroyed: a surface may outlive everything else at the end of the program.
  static auto* files = new MemoryFiles;
  return *files;
}

// 32-bit pixels 0x00RRGGBB, least significant byte first: the surface's own.
bool SurfaceFormat(const xcb_setup_t& setup, const xcb_visualtype_t& visual, int depth) {
  // Put sends the pixel bytes unconverted, so depth, colour masks and byte order must all match
  // the surface's layout.
  if (depth != 24 || visual._class != XCB_VISUAL_CLASS_TRUE_COLOR || visual.red_mask != 0xFF0000u ||
      visual.green_mask != 0x00FF00u || visual.blue_mask != 0x0000FFu ||
      setup.image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
    return false;
  }
  const xcb_format_t* formats = xcb_setup_pixmap_formats(&setup);
  const int count = xcb_setup_pixmap_formats_length(&setup);
  for (int i = 0; i < count; ++i) {
    // Depth 24 does not settle the storage size: a server may pack such pixels into 24 bits, which
    // would not match the surface's rows.
    if (formats[i].depth == 24) return formats[i].bits_per_pixel == 32;
  }
  return false;
}

}  // namespace

plat::PixelMemory& ServerMappableMemory() {
  return Files();
}

// The answer is fixed at the first call, so that call must come after the QGuiApplication exists.
// A variable that is set but empty counts as unset.
bool SurfacesGoStraightToX11() {
  static const bool straight = QGuiApplication::platformName() == QStringLiteral("xcb") &&
                               qEnvironmentVariableIsEmpty("QT_XCB_NO_MITSHM");
  return straight;
}

std::unique_ptr<X11SharedSurface> X11SharedSurface::ForDisplay() {
  if (!SurfacesGoStraightToX11()) return nullptr;
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c) return nullptr;
  // This reply belongs to the connection and must not be freed, unlike the version reply below.
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_shm_id);
  if (!extension || !extension->present) return nullptr;
  // Memory passed by file descriptor came with version 1.2.
  xcb_shm_query_version_reply_t* version =
      xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr);
  // Versions 1.2 and 2.0 pass, 1.1 does not; a missing reply counts as no support.
  const bool by_descriptor =
      version &&
      (version->major_version > 1 || (version->major_version == 1 && version->minor_version >= 2));
  std::free(version);
  if (!by_descriptor) return nullptr;
  return std::unique_ptr<X11SharedSurface>(new X11SharedSurface(c));
}

X11SharedSurface::~X11SharedSurface() {
  xcb_connection_t* c = connection_;
  // Only on the connection it was made on, while that is still open; a closing one
  // lets the server drop what the program held.
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  // The stored pointer is only compared here. If the application object is gone or has another
  // connection, it may no longer be valid to use.
  if (!x11 || x11->connection() != c) return;
  for (const Segment& s : segments_) {
    if (s.attached) xcb_shm_detach(c, s.id);
  }
  if (gc_) xcb_free_gc(c, gc_);
  xcb_flush(c);
}

// The answer and gc_ are kept for the last window id, so the server is asked again only when the
// id changes.
bool X11SharedSurface::WindowTakesSurfacePixels(std::uint32_t window) {
  if (window == window_) return window_takes_;
  xcb_connection_t* c = connection_;
  window_ = window;
  // Set before the query, so a window whose attributes cannot be read is remembered as refused.
  window_takes_ = false;
  if (gc_) xcb_free_gc(c, gc_);
  gc_ = 0;
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
  if (!attributes) return false;
  const xcb_visualid_t visual = attributes->visual;
  std::free(attributes);
  const xcb_setup_t* setup = xcb_get_setup(c);
  // The window attributes give only a visual id. Its masks and depth come from the connection's
  // setup data, where visuals are listed under each screen's depths.
  for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen)) {
    for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem;
         xcb_depth_next(&depth)) {
      for (auto v = xcb_depth_visuals_iterator(depth.data); v.rem; xcb_visualtype_next(&v)) {
        if (v.data->visual_id == visual)
          window_takes_ = SurfaceFormat(*setup, *v.data, depth.data->depth);
      }
    }
  }
  if (window_takes_) {
    gc_ = xcb_generate_id(c);
    // Draws through this context then raise no graphics-exposure events on Qt's connection.
    const std::uint32_t no_exposures = 0;
    xcb_create_gc(c, gc_, window, XCB_GC_GRAPHICS_EXPOSURES, &no_exposures);
  }
  return window_takes_;
}

// The result points into segments_, so it holds only until a later call changes that vector.
const X11SharedSurface::Segment* X11SharedSurface::SegmentFor(std::uint64_t block, int fd) {
  for (const Segment& s : segments_) {
    // A block whose attach failed stays listed as unattached, so later frames get null at once
    // instead of asking the server again.
    if (s.block == block) return s.attached ? &s : nullptr;
  }
  xcb_connection_t* c = connection_;
  // Segments of memory given back since are let go first.
  const MemoryFiles& files = Files();
  // Runs only when an unknown block turns up; frames from a known block skip it.
  segments_.erase(std::remove_if(segments_.begin(), segments_.end(),
                                 [&](const Segment& s) {
                                   if (files.Live(s.block)) return false;
                                   if (s.attached) xcb_shm_detach(c, s.id);
                                   return true;
                                 }),
                  segments_.end());
  Segment segment;
  segment.block = block;
  segment.id = xcb_generate_id(c);
  // The connection closes the descriptor it is given once sent; the block keeps its own.
  const int given = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (given >= 0) {
    // Waits for the server's verdict, so no put request names a segment it refused. The server
    // attaches read-only, as it only draws from the memory.
    xcb_generic_error_t* error =
        xcb_request_check(c, xcb_shm_attach_fd_checked(c, segment.id, given, /*read_only=*/1));
    segment.attached = error == nullptr;
    std::free(error);
  }
  segments_.push_back(segment);
  return segment.attached ? &segments_.back() : nullptr;
}

bool X11SharedSurface::Put(QWindow& window, const plat::Bitmap& surface, int origin_x, int origin_y,
                           const plat::Rect* parts, int count) {
  // The request carries width and height in 16 bits, so 65535 is the largest size that fits.
  if (surface.IsEmpty() || surface.Width() > 0xFFFF || surface.Height() > 0xFFFF) return false;
  const auto bytes = surface.Pixels().size() * sizeof(plat::Pixel);
  // Pixels in plain memory or from another allocator are not found, and the frame is declined.
  const MemoryFiles::Block* block = Files().Find(surface.Pixels().data(), bytes);
  if (!block) return false;
  const auto id = static_cast<std::uint32_t>(window.winId());
  if (!WindowTakesSurfacePixels(id)) return false;
  const Segment* segment = SegmentFor(block->id, block->fd);
  if (!segment) return false;
  xcb_connection_t* c = connection_;
  // Locates the surface's first pixel within the segment. The server works out each part from the
  // full width: in a surface 640 wide, the part at (10, 2) starts (2 * 640 + 10) * 4 = 5160 bytes
  // further on.
  const auto offset = static_cast<std::uint32_t>(
      reinterpret_cast<const char*>(surface.Pixels().data()) - block->base);
  for (int i = 0; i < count; ++i) {
    const plat::Rect& r = parts[i];
    // Parts are not clipped here; they must lie inside the surface, or the server rejects the
    // request.
    xcb_shm_put_image(c, id, gc_, static_cast<std::uint16_t>(surface.Width()),
                      static_cast<std::uint16_t>(surface.Height()), static_cast<std::uint16_t>(r.x),
                      static_cast<std::uint16_t>(r.y), static_cast<std::uint16_t>(r.w),
                      static_cast<std::uint16_t>(r.h), static_cast<std::int16_t>(origin_x + r.x),
                      static_cast<std::int16_t>(origin_y + r.y), 24, XCB_IMAGE_FORMAT_Z_PIXMAP,
                      /*send_event=*/0, segment->id, offset);
  }
  // Requests wait in the connection's buffer until flushed.
  xcb_flush(c);
  return true;
}

}  // namespace qtui
