#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/errors.h"
#include "platform/sim/sim_backend.h"
#include "platform/untyped_file.h"

namespace {

TEST(Application, TitleIsTheProgramNameCutAtItsFirstPeriod) {
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/games/zandorik", "zandorik"},
      {"C:/GAMES/ZANDORIK.EXE", "Zandorik"},
      {"build/app/Zandorik40.release.bin", "Zandorik40"},
      {"zANDORIK", "zandorik"},
  };
  for (const auto& [path, title] : cases) EXPECT_EQ(plat::ApplicationTitle(path), title) << path;
}

TEST(Application, AnExceptionLeavingAHandlerReachesTheErrorBoxAndTheProgramGoesOn) {
  sim::SimBackend sim("/nonexistent");
  sim.SetProgramPath("/opt/ZANDORIK.EXE");
  plat::TApplication app(sim);
  int reached = 0;
  app.Events().Run([&] {
    reached = 1;
    plat::RaiseIoError(2);
    reached = 2;  // the rest of the handler is skipped
  });
  app.Events().Run([&] { throw plat::EFOpenError("slot20.bmp"); });
  app.Events().Run([&] { reached = 3; });
  ASSERT_EQ(sim.error_boxes.size(), 2u);
  EXPECT_EQ(sim.error_boxes[0].title, "Zandorik");
  EXPECT_EQ(sim.error_boxes[0].text, "ﾌｧｲﾙが見つかりません.");
  EXPECT_EQ(sim.error_boxes[1].text, "ﾌｧｲﾙ slot20.bmp は開けません.");
  EXPECT_EQ(reached, 3);
  EXPECT_FALSE(app.Events().InHandler());
}

TEST(Application, HelpCommandNamesTheHelpFileOnlyOnceItIsSet) {
  sim::SimBackend sim("/games");
  plat::TApplication app(sim);
  EXPECT_FALSE(app.HelpCommand(plat::HELP_CONTENTS, 0));
  app.HelpFile = "ZANDORIK.HLP";
  EXPECT_TRUE(app.HelpCommand(plat::HELP_CONTENTS, 0));
  ASSERT_EQ(sim.help_requests.size(), 1u);
  EXPECT_EQ(sim.help_requests[0].path, "/games/ZANDORIK.HLP");
  EXPECT_EQ(sim.help_requests[0].command, 3);
}

}  // namespace
