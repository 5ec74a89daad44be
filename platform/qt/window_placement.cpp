#include "platform/qt/window_placement.h"

#include <algorithm>

namespace qtui {

namespace {

// Where a span of `length` starting at `wanted` goes to lie within [low, high); a span
// longer than the room starts at `low`.
int Within(int wanted, int length, int low, int high) {
  return std::max(low, std::min(wanted, high - length));
}

}  // namespace

QRect PlaceByTheGame(const QRect& area, const QRect& game, int menu_bottom, const QSize& wanted) {
  // Mended: the help window was as tall as it wanted to be, and ran off a screen scaled
  // by 2 below its bottom edge.
  const int width = std::min(wanted.width(), area.width());
  const int height = std::min(wanted.height(), area.height());
  const int area_end_x = area.x() + area.width();
  const int area_end_y = area.y() + area.height();
  const int top = Within(game.y(), height, area.y(), area_end_y);

  const int right_x = game.x() + game.width() + kPlacementGap;
  const int room_right = area_end_x - right_x;
  const int room_left = game.x() - kPlacementGap - area.x();
  if (room_right >= width) return QRect(right_x, top, width, height);
  if (room_left >= width) return QRect(game.x() - kPlacementGap - width, top, width, height);
  const int room = std::max(room_right, room_left);
  if (room >= kNarrowestBeside) {
    if (room_right >= room_left) return QRect(right_x, top, room, height);
    return QRect(area.x(), top, room, height);
  }

  // No room beside the game: over it, centred, and below its menu bar where the screen
  // leaves room enough beneath it.
  const int x = Within(game.x() + (game.width() - width) / 2, width, area.x(), area_end_x);
  const int clear_top = std::clamp(menu_bottom, area.y(), area_end_y);
  int low = height;
  int from = area.y();
  if (area_end_y - clear_top >= std::min(height, kLowestBelowMenu)) {
    low = std::min(height, area_end_y - clear_top);
    from = clear_top;
  }
  const int y = Within(game.y() + (game.height() - low) / 2, low, from, area_end_y);
  return QRect(x, y, width, low);
}

}  // namespace qtui
