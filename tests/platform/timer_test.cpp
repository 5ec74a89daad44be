/*
 * Checks when timers tick, using the backend's simulated clock, so the times in the log are exact.
 * Advance moves the clock and delivers ticks as they fall due, while IdleStep inside a handler
 * moves the clock and leaves the ticks waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/sim/sim_backend.h"
#include "platform/timer.h"

namespace {

// Timers on the headless backend with a log of which tick came when.
class TimerTest : public ::testing::Test {
 protected:
  TimerTest() : sim("/nonexistent"), app(sim) {}

  void Log(plat::TTimer& t) {
    // The timer is captured by reference, so it must outlive its last tick.
    t.OnTimer = [this, &t] { log.push_back(t.Name + "@" + std::to_string(sim.Now())); };
  }

  sim::SimBackend sim;
  plat::TApplication app;
  std::vector<std::string> log;
};

TEST_F(TimerTest, TicksFallOnTheGridOfThePeriod) {
  plat::TTimer t(nullptr, "t", app.Events());
  Log(t);
  t.SetInterval(100);
  sim.Advance(350);
  EXPECT_EQ(log, (std::vector<std::string>{"t@100", "t@200", "t@300"}));
}

TEST_F(TimerTest, SameIntervalKeepsThePeriodAnotherRestartsIt) {
  plat::TTimer same(nullptr, "same", app.Events());
  plat::TTimer other(nullptr, "other", app.Events());
  Log(same);
  Log(other);
  same.SetInterval(100);
  other.SetInterval(100);
  sim.Advance(150);
  same.SetInterval(100);  // unchanged: next tick still at 200
  other.SetInterval(60);  // restarted at 150: 210, 270
  log.clear();
  sim.Advance(130);
  EXPECT_EQ(log, (std::vector<std::string>{"same@200", "other@210", "other@270"}));
  other.SetInterval(0);
  log.clear();
  sim.Advance(300);
  // The clock stands at 280 here, and the ticks still fall on the grid begun at 0; interval 0 has
  // stopped the other timer.
  EXPECT_EQ(log, (std::vector<std::string>{"same@300", "same@400", "same@500"}));
}

TEST_F(TimerTest, NoTickInsideAHandlerAndOverdueTicksCollapseIntoOne) {
  plat::TTimer t(nullptr, "t", app.Events());
  Log(t);
  t.SetInterval(100);
  // A handler that busy-waits 350 ms: three ticks fall due meanwhile.
  app.Events().Run([&] {
    for (int i = 0; i < 35; ++i) sim.IdleStep(10);
    sim.RunPending();  // even asked to, nothing is delivered inside a handler
    EXPECT_TRUE(log.empty());
  });
  sim.RunPending();
  // The ticks due at 100, 200 and 300 arrive as a single one, stamped with the time of delivery.
  EXPECT_EQ(log, (std::vector<std::string>{"t@350"}));
  // The late tick did not move the grid.
  sim.Advance(60);
  EXPECT_EQ(log, (std::vector<std::string>{"t@350", "t@400"}));
}

TEST_F(TimerTest, TicksGoOnInsideAModalLoop) {
  plat::TTimer t(nullptr, "t", app.Events());
  Log(t);
  t.SetInterval(100);
  app.Events().Run([&] {
    // While this scope lives, the dispatcher delivers ticks although a handler is still running,
    // as a dialog opened from a handler needs.
    plat::Dispatcher::ModalScope modal(app.Events());
    sim.Advance(250);
  });
  EXPECT_EQ(log, (std::vector<std::string>{"t@100", "t@200"}));
}

TEST_F(TimerTest, TimersDueTogetherTickInTheOrderTheirIntervalsWereSet) {
  plat::TTimer a(nullptr, "a", app.Events());
  plat::TTimer b(nullptr, "b", app.Events());
  Log(a);
  Log(b);
  // b is set before a, against the order of construction, so the tie at 100 shows which order
  // counts.
  b.SetInterval(50);
  a.SetInterval(100);
  sim.Advance(100);
  EXPECT_EQ(log, (std::vector<std::string>{"b@50", "b@100", "a@100"}));
}

TEST_F(TimerTest, AHandlerThatSetsItsOwnIntervalStartsTheNewPeriodFromItsMoment) {
  plat::TTimer t(nullptr, "t", app.Events());
  t.OnTimer = [&] {
    log.push_back("t@" + std::to_string(sim.Now()));
    // The first tick at 155 changes the interval to 10, giving 165; that tick sets 0, and the
    // timer stays silent for the rest of the 1000 ms.
    t.SetInterval(t.Interval() == 10 ? 0 : 10);
  };
  t.SetInterval(155);
  sim.Advance(1000);
  EXPECT_EQ(log, (std::vector<std::string>{"t@155", "t@165"}));
}

}  // namespace
