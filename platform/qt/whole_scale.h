#pragma once
// The game's pictures are pixel art, enlarged by whole pixels only: every scale the
// desktop or the player asks for is rounded to the nearest whole factor (halves up)
// before Qt reads it, so that the board, its parts and the window's controls all share
// one whole scale. Qt rounds the desktop's own factor (Xft.dpi) the same way; the
// factors given as QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS it takes as they stand,
// so those are rounded here.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qtui {

// A factor rounded to the nearest whole one, never below 1 ("1.25" -> "1", "1.5" -> "2",
// "2.5" -> "3"); what is not a positive number is left as it stands, for Qt to judge.
std::string RoundedScaleFactor(const std::string& factor);
// QT_SCREEN_SCALE_FACTORS ("1.5;2" or "DP-1=1.25;HDMI-1=2"), each factor rounded.
std::string RoundedScreenScaleFactors(const std::string& factors);

// While it lives, the process's environment asks Qt for whole factors only; the
// player's own values come back afterwards (Qt has read them by then, and a program
// started from the game, such as a browser for a help link, sees them unchanged).
class WholeScaleEnvironment {
 public:
  WholeScaleEnvironment();
  ~WholeScaleEnvironment();
  WholeScaleEnvironment(const WholeScaleEnvironment&) = delete;
  WholeScaleEnvironment& operator=(const WholeScaleEnvironment&) = delete;

 private:
  // Each variable set here, with its value before (none when it was not set).
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace qtui
