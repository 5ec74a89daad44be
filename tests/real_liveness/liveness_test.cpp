// The desktop must never take the game window for one that has stopped responding.
// Through each of the game's long waits inside a handler (a whole spin, the two seconds
// of Save's notice, a fanfare played to its end) the real backend keeps answering the
// window system, which a thread of the test stands in for by pinging the event loop
// every 50 ms; and meanwhile nothing of the game runs: no tick of a running game timer,
// no other handler, and a click that comes during the wait reaches the game only after
// (or never, when it is made on a greyed button: BET during a spin).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/zandorik40.h"
#include "platform/timer.h"
#include "tests/real_backend/real_program.h"
#include "tests/real_liveness/ping_probe.h"
#include "tests/support/test_files.h"

namespace {

using liveness::NowMs;
using real_test::RealProgram;
using real_test::StartGame;
using real_test::WaitUntil;

constexpr int kPingPeriodMs = 50;
// Alive means every ping answered within this. A wait that held the event loop would
// keep a ping for the whole wait (two seconds at the least), and a desktop waits seconds
// before it takes a window for one not responding; how soon the loop answers beyond
// that is a matter of speed, not of liveness, and is only printed.
constexpr double kPingAnsweredWithinMs = 1000;

// Wraps every handler of the game window, so that one starting while another runs is
// counted while armed: inside a wait nothing of the game may run. (Outside the watched
// wait a paint may run inside a handler: the one the game asks for by repainting now.)
class NestingWatch {
 public:
  explicit NestingWatch(TForm1& f) {
    for (plat::TNotifyEvent* h :
         {&f.OnPaint, &f.OnClose, &f.BitBtn1.OnClick, &f.BitBtn2.OnClick, &f.BitBtn3.OnClick,
          &f.game.OnClick, &f.gamestart.OnClick, &f.gameload.OnClick, &f.gamesave.OnClick,
          &f.gameend.OnClick, &f.N2.OnClick, &f.K2.OnClick, &f.Timer_lamp.OnTimer,
          &f.Timer_add.OnTimer, &f.Timer_mess.OnTimer, &f.Timer_maxbet.OnTimer}) {
      Wrap(*h);
    }
  }
  void Wrap(plat::TNotifyEvent& handler) {
    // An empty handler stays empty: a timer without one does not run.
    if (!handler) return;
    handler = [this, inner = handler] {
      nested += armed && depth_ > 0;
      ++depth_;
      struct Leave {
        int& depth;
        ~Leave() { --depth; }
      } leave{depth_};
      inner();
    };
  }
  bool armed = false;
  int nested = 0;

 private:
  int depth_ = 0;
};

// What one watched handler's wait looked like from outside.
struct WaitSeen {
  double began_ms = 0;
  double ended_ms = 0;
  int ticks_during = -1;              // of a game timer running all along
  int ticks_after = 0;                // in the 200 ms after the handler
  double held_click_ms = -1;          // when the click made during the wait reached the game
  std::vector<liveness::Ping> pings;  // posted while the handler ran
};

// Runs `trigger`, which runs `handler` as the player would, with a game timer ticking
// every 10 ms, the event loop pinged, and a click on BET 300 ms into the handler;
// `watch` is armed while the handler runs. `bet_usable` says whether BET can be
// pressed during the handler, so that the click is to come afterwards.
WaitSeen Watch(RealProgram& rp, NestingWatch& watch, plat::TNotifyEvent& handler,
               const std::function<void()>& trigger, bool bet_usable = true) {
  WaitSeen seen;
  TForm1& f = rp.form();
  qtui::ScreenProbe& probe = rp.probe;
  int ticks = 0;
  plat::TTimer ticker(nullptr, "ticker", rp.p().Application.Events());
  ticker.OnTimer = [&] { ++ticks; };
  ticker.SetInterval(10);
  EXPECT_TRUE(WaitUntil(
      probe, [&] { return ticks >= 3; }, 2000));

  const plat::TNotifyEvent bet = f.BitBtn2.OnClick;
  f.BitBtn2.OnClick = [&, bet] {
    if (seen.held_click_ms < 0) seen.held_click_ms = NowMs();
    bet();
  };
  const plat::TNotifyEvent inner = handler;
  handler = [&, inner] {
    seen.began_ms = NowMs();
    const int ticks_before = ticks;
    probe.After(300, [&] { probe.Click(f.BitBtn2); });
    watch.armed = true;
    inner();
    watch.armed = false;
    seen.ticks_during = ticks - ticks_before;
    seen.ended_ms = NowMs();
  };
  {
    liveness::PingProbe pinger(kPingPeriodMs);
    trigger();
    handler = inner;
    if (bet_usable) {
      EXPECT_TRUE(WaitUntil(
          probe, [&] { return seen.held_click_ms >= 0; }, 2000))
          << "the click made during the wait never reached the game";
    }
    const int ticks_at_end = ticks;
    probe.RunEventsFor(200);
    seen.ticks_after = ticks - ticks_at_end;
    seen.pings = pinger.AnsweredBetween(seen.began_ms, seen.ended_ms);
  }
  f.BitBtn2.OnClick = bet;
  ticker.SetInterval(0);
  return seen;
}

void ExpectAliveAndHolding(const WaitSeen& seen, const NestingWatch& watch, double least_ms) {
  const double length = seen.ended_ms - seen.began_ms;
  EXPECT_GE(length, least_ms) << "the wait ended early";
  // About one ping a period was posted and answered while the handler ran (the pinger's
  // thread may run late on a busy machine, hence the allowance), and each soon.
  EXPECT_GE(static_cast<double>(seen.pings.size()), 0.75 * length / kPingPeriodMs);
  std::vector<double> delays;
  for (const liveness::Ping& p : seen.pings) delays.push_back(p.DelayMs());
  std::sort(delays.begin(), delays.end());
  ASSERT_FALSE(delays.empty());
  EXPECT_LT(delays.back(), kPingAnsweredWithinMs) << delays.size() << " pings";
  const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(delays.size())));
  std::printf("%zu pings in %.0f ms, 99 %% answered within %.1f ms, the slowest in %.1f ms\n",
              delays.size(), length, delays[rank - 1], delays.back());

  EXPECT_EQ(seen.ticks_during, 0) << "a game timer ticked inside the handler";
  EXPECT_GT(seen.ticks_after, 0) << "the game timer stopped for good";
  EXPECT_EQ(watch.nested, 0) << "a game handler ran inside another";
  if (seen.held_click_ms >= 0) {
    EXPECT_GE(seen.held_click_ms, seen.ended_ms) << "the click reached the game during the wait";
  }
}

TEST(RealLiveness, ThroughAWholeSpin) {
  RealProgram rp;
  NestingWatch watch(rp.form());
  rp.Run(
      [&] {
        StartGame(rp);
        rp.probe.Click(rp.form().BitBtn2);
        ASSERT_EQ(rp.p().State.BetLines, 1);
        const WaitSeen seen = Watch(
            rp, watch, rp.form().BitBtn3.OnClick, [&] { rp.probe.Click(rp.form().BitBtn3); },
            false);
        // The shortest spin: 342 frames of at least 20 ms.
        ExpectAliveAndHolding(seen, watch, 342 * 20);
        EXPECT_LT(seen.held_click_ms, 0) << "a click on the greyed BET counted";
        EXPECT_GE(rp.p().State.SpinFrame, 342);
        rp.form().Close();
      },
      40000);
}

TEST(RealLiveness, ThroughTheNoticeOfSave) {
  RealProgram rp;
  NestingWatch watch(rp.form());
  rp.Run([&] {
    StartGame(rp);
    const WaitSeen seen =
        Watch(rp, watch, rp.form().gamesave.OnClick, [&] { rp.probe.Choose(rp.form().gamesave); });
    ExpectAliveAndHolding(seen, watch, 2000);
    rp.form().Close();
  });
}

// A fanfare played to its end inside a handler. SDL's dummy driver plays in real time,
// so the play lasts as long as the sound (2000 ms in the test data, less at most one of
// the driver's buffers, which the device takes before it sounds).
TEST(RealLiveness, ThroughAFanfarePlayedToItsEnd) {
  RealProgram rp;
  NestingWatch watch(rp.form());
  rp.Run([&] {
    StartGame(rp);
    plat::TNotifyEvent fanfare = [&] { rp.p().Form1->PlayCue(Cue::kBigFanfare); };
    watch.Wrap(fanfare);
    const WaitSeen seen =
        Watch(rp, watch, fanfare, [&] { rp.p().Application.Events().Run(fanfare); });
    EXPECT_TRUE(rp.probe.SoundDevice()) << "the fanfare played on a device";
    ExpectAliveAndHolding(seen, watch, 2000 - 50);
    rp.form().Close();
  });
}

// The peak of the process's resident memory so far, in kB.
long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// Help files no help file needs to be: nested <div>s whose layout grows with the square
// of their depth, a hundred megabytes of text, two gigabytes of nothing. The help window
// says so at once; the menu answers the desktop throughout, and the memory stays where
// it was. The game's own help file, and the largest file of plain text that is shown,
// open as quickly.
TEST(RealLiveness, ThroughHelpFilesNoHelpNeeds) {
  RealProgram rp;
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    const char* shown;
  };
  const auto text = [](const std::string& path, const std::string& body) {
    testing_support::WriteBytes(path, std::vector<std::uint8_t>(body.begin(), body.end()));
  };
  const auto divs = [](std::size_t bytes) {
    std::string s = "<html><body>";
    while (s.size() < bytes) s += "<div>";
    return s;
  };
  const Case cases[] = {
      {"62 KB of nested divs", [&](const std::string& p) { text(p, divs(62 * 1024)); },
       "is too intricate to show"},
      {"250 KB of nested divs", [&](const std::string& p) { text(p, divs(250 * 1024)); },
       "is too large to show"},
      {"100 MB of text",
       [](const std::string& p) {
         // Written a megabyte at a time, so that the test's own memory stays low too.
         std::ofstream out(p, std::ios::binary);
         const std::string megabyte(1 << 20, 'x');
         for (int i = 0; i < 100; ++i) out << megabyte;
       },
       "is too large to show"},
      {"2 GB, sparse",
       [](const std::string& p) {
         const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
         ASSERT_EQ(::ftruncate(fd, 2LL << 30), 0);
         ::close(fd);
       },
       "is too large to show"},
      {"the largest plain text shown",
       [&](const std::string& p) {
         std::string s = "<html><body>";
         while (s.size() + 30 < 128 * 1024) s += "<p>ZANDORIK ヘルプ ZANDORIK</p>\n";
         text(p, s);
       },
       "ZANDORIK ヘルプ ZANDORIK"},
      {"the most intricate file shown",
       [&](const std::string& p) {
         std::string unit;
         for (int i = 0; i < 30; ++i) unit += "<b>x";
         for (int i = 0; i < 30; ++i) unit += "</b>";
         std::string s = "<html><body>ZANDORIK";
         while (s.size() + unit.size() < 128 * 1024 && (s.size() / unit.size() + 1) * 30 < 4000)
           s += unit;
         text(p, s);
       },
       "ZANDORIK"},
  };
  rp.Run(
      [&] {
        ASSERT_TRUE(WaitUntil(rp.probe, [&] { return rp.paints > 0; }));
        for (const Case& c : cases) {
          SCOPED_TRACE(c.what);
          const std::string path = rp.dir.File("ZANDORIK.HLP");
          c.make(path);
          const long peak_before = PeakResidentKb();
          liveness::PingProbe pinger(kPingPeriodMs);
          rp.probe.RunEventsFor(200);
          const double began = NowMs();
          rp.probe.Choose(rp.form().K2);
          rp.probe.RunEventsFor(400);
          const double ended = NowMs();
          EXPECT_TRUE(rp.probe.HelpShown());
          EXPECT_NE(rp.probe.HelpText().find(c.shown), std::string::npos)
              << rp.probe.HelpText().substr(0, 200);
          const std::vector<liveness::Ping> pings =
              pinger.AnsweredBetween(began - 100, ended - 100);
          EXPECT_GE(static_cast<double>(pings.size()), 0.75 * (ended - began) / kPingPeriodMs);
          double most = 0;
          for (const liveness::Ping& p : pings) most = std::max(most, p.DelayMs());
          EXPECT_LT(most, kPingAnsweredWithinMs) << pings.size() << " pings";
          // A refused file costs next to nothing; one shown costs its document.
          const long grown_kb = PeakResidentKb() - peak_before;
          if (std::string(c.shown).find("to show") != std::string::npos) {
            EXPECT_LT(grown_kb, 16 * 1024) << "kB more at the peak";
          }
          std::printf("%s: %zu pings, the slowest answered in %.1f ms; peak %+ld kB\n", c.what,
                      pings.size(), most, grown_kb);
          std::remove(path.c_str());
        }
        rp.form().Close();
      },
      60000);
}

}  // namespace
