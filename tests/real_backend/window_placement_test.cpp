// Where the help window opens by the game: screens at the scales a desktop sets, the
// game where the window manager put it, and the frame the help window would have. In
// the screen's own units (a screen of 1920 x 1080 pixels scaled by 2 is 960 x 540); the
// help window's frame at its own size is 522 x 582, the game's 622 x 482 once a game runs.
#include "platform/qt/window_placement.h"

#include <gtest/gtest.h>

#include <ostream>

// As the window managers' tools write a frame: width x height + x + y.
void PrintTo(const QRect& r, std::ostream* os) {
  *os << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
}

namespace {

struct Case {
  const char* what;
  QRect area;  // the screen less its panels
  QRect game;
  int menu_bottom;
  QRect expected;
};

const QSize kHelp(522, 582);

const Case kCases[] = {
    {"1920 x 1080 at 1: beside the game on the right", QRect(0, 0, 1920, 1050),
     QRect(649, 284, 622, 482), 324, QRect(1279, 284, 522, 582)},
    {"1920 x 1080 at 2: no room beside, so over the game below its menu bar, as low as "
     "the screen leaves room for",
     QRect(0, 0, 960, 525), QRect(169, 21, 622, 482), 61, QRect(219, 61, 522, 464)},
    {"1920 x 1080 at 3: the game larger than the screen, the help within it", QRect(0, 0, 640, 350),
     QRect(0, 0, 622, 482), 40, QRect(50, 40, 522, 310)},
    {"2560 x 1600 at 2: room for a narrower help beside the game", QRect(0, 0, 1280, 786),
     QRect(329, 152, 622, 482), 192, QRect(959, 152, 321, 582)},
    {"more room on the left than on the right", QRect(0, 0, 1280, 786), QRect(400, 152, 622, 482),
     192, QRect(0, 152, 392, 582)},
    {"the game by the screen's right edge: on the left, whole", QRect(0, 0, 1920, 1050),
     QRect(1290, 100, 622, 482), 140, QRect(760, 100, 522, 582)},
    {"the game low on the screen: level with it as far as the screen allows",
     QRect(0, 0, 1920, 1050), QRect(100, 700, 622, 482), 740, QRect(730, 468, 522, 582)},
    {"a second screen with its panel on top", QRect(1920, 32, 1920, 1048),
     QRect(1930, 10, 622, 482), 50, QRect(2560, 32, 522, 582)},
    {"too little room below the menu bar: over the menu bar rather than too low",
     QRect(0, 0, 700, 400), QRect(40, 200, 622, 482), 240, QRect(90, 0, 522, 400)},
};

TEST(WindowPlacement, TheHelpGoesBesideTheGameOrOverItAndAlwaysInsideTheScreen) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const QRect placed = qtui::PlaceByTheGame(c.area, c.game, c.menu_bottom, kHelp);
    EXPECT_EQ(placed, c.expected);
    EXPECT_TRUE(c.area.contains(placed)) << "outside the screen";
    const bool beside = placed.left() > c.game.right() || placed.right() < c.game.left();
    EXPECT_TRUE(beside || placed.top() >= c.menu_bottom || placed.height() == c.area.height())
        << "over the game's menu bar although the screen had room below it";
  }
}

}  // namespace
