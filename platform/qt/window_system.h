#pragma once
// Which window system the application object reached.

#include <QGuiApplication>

namespace qtui {

// Under a Wayland compositor (Qt's "wayland" platform), where windows have an alpha
// channel and Qt draws their frames itself. Asked once the application object exists.
inline bool OnWayland() {
  static const bool wayland = QGuiApplication::platformName() == QStringLiteral("wayland");
  return wayland;
}

}  // namespace qtui
