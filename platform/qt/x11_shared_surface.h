#pragma once
// Frames the X server reads from the game's surface itself. The surface's pixels live in
// memory files the server maps too (MIT-SHM, handed over by file descriptor), and each
// changed part of a frame is one put-image request from there: at scale 1 nothing is
// copied on the game's side (on a scaled screen, only the enlargement), not even into
// Qt's backing store, which the window then catches up on only when it is uncovered. On
// a display reached over TCP the descriptor cannot pass, the server refuses the memory,
// and frames go the usual way.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/bitmap.h"

class QWindow;
struct xcb_connection_t;

namespace qtui {

// Memory for surfaces that the X server may map: each block is a memory file of its own.
// Where no memory file can be made, a block is plain memory, which is then sent the
// usual way.
plat::PixelMemory& ServerMappableMemory();

// Whether surfaces should be placed in that memory: on X11, unless Qt is told to keep
// off shared memory (QT_XCB_NO_MITSHM, as on a remote display).
bool SurfacesGoStraightToX11();

class X11SharedSurface {
 public:
  // Null unless the display is X11 and its server maps memory passed to it.
  static std::unique_ptr<X11SharedSurface> ForDisplay();
  ~X11SharedSurface();
  X11SharedSurface(const X11SharedSurface&) = delete;
  X11SharedSurface& operator=(const X11SharedSurface&) = delete;

  // Sends the parts of `surface` to `window`, each at `origin` plus its place, and
  // flushes; false (nothing sent) where the surface's memory is not mapped by the server
  // or the window's pixels are not 32 bits of 0x00RRGGBB.
  bool Put(QWindow& window, const plat::Bitmap& surface, int origin_x, int origin_y,
           const plat::Rect* parts, int count);

 private:
  struct Segment {
    std::uint64_t block = 0;
    std::uint32_t id = 0;
    bool attached = false;
  };
  explicit X11SharedSurface(xcb_connection_t* connection) : connection_(connection) {}
  // The server's segment for the memory block `block` of the memory file `fd`.
  const Segment* SegmentFor(std::uint64_t block, int fd);
  bool WindowTakesSurfacePixels(std::uint32_t window);

  xcb_connection_t* connection_;  // Qt's own connection to the X server
  std::vector<Segment> segments_;
  std::uint32_t window_ = 0;  // the window last looked at, and what it takes
  bool window_takes_ = false;
  std::uint32_t gc_ = 0;
};

}  // namespace qtui
