#include <gtest/gtest.h>

#include <functional>

#include "presentation/board.h"
#include "presentation/notices.h"
#include "presentation/screen.h"
#include "presentation/sheet_layout.h"
#include "tests/presentation/presentation_checks.h"
#include "tests/support/game_fixture.h"

namespace {

using presentation_test::Crop;
using presentation_test::DrawNewBoard;
using presentation_test::LitLamps;
using presentation_test::SameArea;
using presentation_test::Uniform;
using testing_support::GameFixture;
using C = testing_support::TestSheetColours;

constexpr plat::Rect kArea = window::kNoticeArea;
const std::vector<int> kAllLamps = {0, 1, 2, 3, 4, 5, 6};

// The plate enlarged into the notice area: its colour inside, and around it a ring where
// the mask lets the board show through (the plate's transparent border, scaled).
testing::AssertionResult ShowsNotice(const plat::Bitmap& surface, plat::Pixel colour,
                                     const plat::Bitmap& under) {
  if (auto r = Uniform(surface, {kArea.x + 8, kArea.y + 12, kArea.w - 16, kArea.h - 24}, colour);
      !r)
    return r;
  for (const plat::Rect& ring : {plat::Rect{kArea.x, kArea.y, kArea.w, 4},
                                 plat::Rect{kArea.x, kArea.Bottom() - 4, kArea.w, 4},
                                 plat::Rect{kArea.x, kArea.y, 2, kArea.h},
                                 plat::Rect{kArea.Right() - 2, kArea.y, 2, kArea.h}})
    if (auto r = SameArea(surface, under, ring); !r) return r;
  return testing::AssertionSuccess();
}

// The board of a running game with one lamp lit, to see whether a notice touches them.
struct NoticeBoard {
  GameFixture fx;
  plat::Bitmap under;
  explicit NoticeBoard(const std::function<void(GameState&)>& set_state) {
    DrawNewBoard(fx.p());
    DrawLamps(fx.p().Form1->screen(), 2, 3);
    set_state(fx.state());
    under = fx.surface();
  }
};

void GameOver(GameState& s) {
  s.Credits = 0;
  s.BetLines = 0;
  s.PayoutPending = 0;
}
void Bonus(GameState& s) {
  s.Credits = 10;
  s.BonusMode = 1;
  s.BonusNoticeDelay = 0;
  s.PayoutPending = 0;
}
void BigWin(GameState& s) {
  s.Credits = 10;
  s.FanfareKind = 2;
  s.PayoutPending = 30;
}

TEST(Notices, EachKindBlinks600MsOnAnd600MsOff) {
  struct Case {
    const char* name;
    void (*set)(GameState&);
    plat::Pixel colour;
    std::vector<int> lamps_while_on;
  };
  const Case cases[] = {{"game over", GameOver, C::kGameOver, {3}},
                        {"bonus", Bonus, C::kBonus, kAllLamps},
                        {"big win", BigWin, C::kBigWin, {3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NoticeBoard board(c.set);
    GameFixture& fx = board.fx;
    fx.p().Form1->StartNoticeTimer();
    fx.sim.Advance(599);
    EXPECT_EQ(fx.surface().Pixels(), board.under.Pixels());
    for (int blink = 0; blink < 2; ++blink) {
      fx.sim.Advance(blink == 0 ? 1 : 600);
      EXPECT_EQ(fx.state().NoticePhase, 1);
      EXPECT_EQ(fx.state().NoticeShown, 1);
      EXPECT_TRUE(ShowsNotice(fx.surface(), c.colour, board.under));
      EXPECT_EQ(LitLamps(fx.surface()), blink == 0              ? c.lamps_while_on
                                        : c.colour == C::kBonus ? kAllLamps
                                                                : std::vector<int>{});
      fx.sim.Advance(600);
      EXPECT_EQ(fx.state().NoticePhase, 0);
      EXPECT_EQ(fx.state().NoticeShown, 0);
      EXPECT_TRUE(SameArea(fx.surface(), board.under, kArea));
      EXPECT_TRUE(LitLamps(fx.surface()).empty());  // the off phase darkens the row
    }
  }
}

TEST(Notices, WithNoConditionTicksChangeNothingAndAShownNoticeStays) {
  NoticeBoard board([](GameState& s) { s.Credits = 10; });
  GameFixture& fx = board.fx;
  fx.p().Form1->StartNoticeTimer();
  fx.sim.Advance(1800);
  EXPECT_EQ(fx.state().NoticePhase, 0);
  EXPECT_EQ(fx.surface().Pixels(), board.under.Pixels());

  // A big win whose count-out ends while its notice is on leaves the notice on.
  BigWin(fx.state());
  fx.sim.Advance(600);
  ASSERT_TRUE(ShowsNotice(fx.surface(), C::kBigWin, board.under));
  fx.state().PayoutPending = 0;
  fx.state().FanfareKind = 0;
  fx.sim.Advance(1200);
  EXPECT_EQ(fx.state().NoticePhase, 1);
  EXPECT_EQ(fx.state().NoticeShown, 1);
  EXPECT_TRUE(ShowsNotice(fx.surface(), C::kBigWin, board.under));
}

TEST(Notices, BigWinEndingUnderAPendingBonusGivesWayToTheBonusNotice) {
  NoticeBoard board([](GameState& s) {
    Bonus(s);
    s.FanfareKind = 3;
    s.PayoutPending = 5;
  });
  GameFixture& fx = board.fx;
  fx.p().Form1->StartNoticeTimer();
  fx.sim.Advance(600);
  EXPECT_TRUE(ShowsNotice(fx.surface(), C::kBigWin, board.under));
  EXPECT_EQ(LitLamps(fx.surface()), std::vector<int>{3});
  // The count-out ends: the next tick only takes the big-win notice off...
  fx.state().PayoutPending = 0;
  fx.state().FanfareKind = 0;
  fx.sim.Advance(600);
  EXPECT_EQ(fx.state().NoticeShown, 0);
  EXPECT_TRUE(SameArea(fx.surface(), board.under, kArea));
  EXPECT_TRUE(LitLamps(fx.surface()).empty());
  // ...and the one after shows the bonus notice with the whole row lit.
  fx.sim.Advance(600);
  EXPECT_TRUE(ShowsNotice(fx.surface(), C::kBonus, board.under));
  EXPECT_EQ(LitLamps(fx.surface()), kAllLamps);
}

TEST(Notices, ChaserRelightsItsLampAfterAnOffPhase) {
  NoticeBoard board(BigWin);
  GameFixture& fx = board.fx;
  fx.state().LampStep = 0;
  fx.form().Timer_lamp.SetInterval(60);  // set first, so it ticks first at the same moment
  fx.p().Form1->StartNoticeTimer();
  fx.sim.Advance(1200);  // on at 600, off at 1200 after the chaser's tick
  EXPECT_EQ(fx.state().NoticeShown, 0);
  EXPECT_TRUE(LitLamps(fx.surface()).empty());
  fx.sim.Advance(60);
  EXPECT_EQ(LitLamps(fx.surface()).size(), 1u);
}

TEST(Notices, StartingARunningTimerLeavesItsTicksWhereTheyWere) {
  NoticeBoard board(GameOver);
  GameFixture& fx = board.fx;
  fx.p().Form1->StartNoticeTimer();
  fx.sim.Advance(400);
  fx.p().Form1->StartNoticeTimer();
  fx.sim.Advance(200);
  EXPECT_EQ(fx.state().NoticeShown, 1);
}

TEST(Notices, StopNoticeTimerTakesTheNoticeOffOnceAndLeavesTheLamps) {
  NoticeBoard board(Bonus);
  GameFixture& fx = board.fx;
  fx.p().Form1->StartNoticeTimer();
  fx.sim.Advance(600);
  ASSERT_EQ(fx.state().NoticeShown, 1);

  fx.p().Form1->StopNoticeTimer();
  EXPECT_EQ(fx.form().Timer_mess.Interval(), 0u);
  EXPECT_EQ(fx.state().NoticePhase, 0);
  EXPECT_EQ(fx.state().NoticeShown, 0);
  EXPECT_TRUE(SameArea(fx.surface(), board.under, kArea));
  EXPECT_EQ(LitLamps(fx.surface()), kAllLamps);

  fx.surface().TakeChanged();
  fx.p().Form1->StopNoticeTimer();
  EXPECT_TRUE(fx.surface().Changed().Empty());
  fx.sim.Advance(3000);  // stopped: no tick comes
  EXPECT_TRUE(fx.surface().Changed().Empty());

  // With no notice shown it only resets the phase.
  fx.state().NoticePhase = 1;
  fx.p().Form1->StopNoticeTimer();
  EXPECT_EQ(fx.state().NoticePhase, 0);
  EXPECT_TRUE(fx.surface().Changed().Empty());
}

TEST(Notices, PlateIsComposedOffScreenAndReachesTheWindowInOneCopy) {
  GameFixture fx;
  DrawNewBoard(fx.p());
  const plat::Bitmap under = fx.surface();
  fx.surface().TakeChanged();
  const plat::Rect& plate = sheet::kBigWinNotice;
  ComposeNotice(fx.p().Form1->screen(), plate.x, plate.y, kArea.x, kArea.y, kArea.w, kArea.h);

  EXPECT_EQ(fx.surface().Changed(), kArea);
  EXPECT_TRUE(ShowsNotice(fx.surface(), C::kBigWin, under));
  // The area as it was is kept aside, and the finished plate is what the buffer holds.
  const plat::TImage& saved = fx.form().Image2;
  const plat::TImage& buffer = fx.form().Image1;
  ASSERT_EQ(saved.Picture.Bounds(), (plat::Rect{0, 0, 296, 88}));
  ASSERT_EQ(buffer.Picture.Bounds(), (plat::Rect{0, 0, 296, 88}));
  EXPECT_EQ(saved.Picture.Pixels(), Crop(under, kArea).Pixels());
  EXPECT_EQ(buffer.Picture.Pixels(), Crop(fx.surface(), kArea).Pixels());

  RestoreNoticeArea(fx.p().Form1->screen());
  EXPECT_EQ(fx.surface().Pixels(), under.Pixels());
}

}  // namespace
