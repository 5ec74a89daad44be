#pragma once
// Starting without a display. Qt gives up with a fatal message when it can reach no
// display (no X server, no Wayland compositor) and then aborts, which leaves a core file
// in the player's game folder and several lines of plugin talk on stderr. While an
// object of this class lives (around the making of the application object), Qt's
// messages are held back; a fatal one instead ends the program at once with one line on
// stderr and exit code 1. When the object goes away without that, the messages held are
// passed on as they would have been.

namespace qtui {

class NoDisplayExit {
 public:
  NoDisplayExit();
  ~NoDisplayExit();
  NoDisplayExit(const NoDisplayExit&) = delete;
  NoDisplayExit& operator=(const NoDisplayExit&) = delete;
};

// The line said on stderr (without its newline).
inline constexpr const char* kNoDisplayMessage =
    "zandorik: no display to open the game window on (is DISPLAY or WAYLAND_DISPLAY set?)";

}  // namespace qtui
