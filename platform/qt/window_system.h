#pragma once
// Which window system the application object reached, and what that allows.

#include <QGuiApplication>

namespace qtui {

// Under a Wayland compositor (Qt's "wayland" platform), where windows have an alpha
// channel and Qt draws their frames itself. Asked once the application object exists.
inline bool OnWayland() {
  static const bool wayland = QGuiApplication::platformName() == QStringLiteral("wayland");
  return wayland;
}

// Where the window's pictures may be written into Qt's backing store directly, outside
// Qt's repaint: X11 and the offscreen screen, whose backing stores are plain images that
// a flush sends as they stand. Elsewhere the pictures go through Qt's repaint.
inline bool BackingStoreTakesPixels() {
  static const bool takes = QGuiApplication::platformName() == QStringLiteral("xcb") ||
                            QGuiApplication::platformName() == QStringLiteral("offscreen");
  return takes;
}

}  // namespace qtui
