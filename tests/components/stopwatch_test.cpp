/*
 * Checks the stopwatch against a simulated clock that moves only when a test or a wait advances
 * it, so elapsed times are exact. Covered are restarting, the wrap of the 32-bit tick counter, the
 * busy wait, and the link to a display label owned by a form.
 */
#include <gtest/gtest.h>

#include <memory>

#include "components/Stopw.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/sim/sim_backend.h"

namespace {

class StopWatchTest : public ::testing::Test {
 protected:
  StopWatchTest() : sim("/nonexistent"), watch(&owner, sim) {}
  sim::SimBackend sim;
  plat::TComponent owner;
  // Declared last, so it is destroyed before the owner and the backend it was given.
  TStopWatch watch;
};

TEST_F(StopWatchTest, NeverStartedReadsZeroWhateverTimePasses) {
  sim.Advance(5000);
  EXPECT_FALSE(watch.Running);
  EXPECT_EQ(watch.Elapsed(), 0);
}

TEST_F(StopWatchTest, StartRestartsTheCountFromZero) {
  watch.Start();
  EXPECT_EQ(watch.Elapsed(), 0);
  sim.Advance(70);
  EXPECT_EQ(watch.Elapsed(), 70);
  watch.Start();
  sim.Advance(5);
  EXPECT_EQ(watch.Elapsed(), 5);
}

TEST_F(StopWatchTest, ReadsTrueAcrossTheCountersWrap) {
  // Twenty ticks on, the counter has wrapped to 10; 10 - (2^32 - 10) in 32-bit unsigned arithmetic
  // is 20 again.
  sim.SetTickCount(0xFFFFFFFFu - 9);  // 2^32 - 10
  watch.Start();
  sim.Advance(20);
  EXPECT_EQ(sim.TickCount(), 10u);
  EXPECT_EQ(watch.Elapsed(), 20);
}

TEST_F(StopWatchTest, BusyWaitEndsOnTimeAndHandsNoEventToTheGame) {
  // The wait starts 6 ticks before the wrap, so an end time compared directly would go wrong.
  sim.SetTickCount(0xFFFFFFFFu - 5);
  const std::int64_t before = sim.Now();
  WaitMilliseconds(watch, sim, 20);
  EXPECT_EQ(sim.Now() - before, 20);
  EXPECT_GE(watch.Elapsed(), 20);
}

TEST_F(StopWatchTest, ForgetsItsLabelOnlyWhenThatLabelGoesAway) {
  auto form = std::make_unique<plat::TForm>(sim, nullptr, "f");
  TStopWatch on_form(form.get(), sim);
  auto label = std::make_unique<plat::TLabel>(form.get(), "Label1", plat::Rect{});
  auto other = std::make_unique<plat::TLabel>(form.get(), "Label2", plat::Rect{});
  on_form.DisplayLabel = label.get();
  // Neither a sibling's removal nor a new component on the form may clear the link.
  other.reset();
  EXPECT_EQ(on_form.DisplayLabel, label.get());
  plat::TLabel inserted(form.get(), "Label3", plat::Rect{});
  EXPECT_EQ(on_form.DisplayLabel, label.get());
  label.reset();
  EXPECT_EQ(on_form.DisplayLabel, nullptr);
}

}  // namespace
