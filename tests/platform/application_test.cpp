/*
 * Runs the application object on a simulated backend that records error boxes and help requests,
 * so a test acts first and then reads those lists. Handlers go through the dispatcher from
 * app.Events(), which turns an exception leaving a handler into an error box headed by the title
 * worked out from the program path.
 */
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/errors.h"
#include "platform/message_ids.h"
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
  // The directory goes, the first letter keeps its case and the rest turns lower case, so zANDORIK
  // gives zandorik and ZANDORIK.EXE gives Zandorik.
  for (const auto& [path, title] : cases) EXPECT_EQ(plat::ApplicationTitle(path), title) << path;
}

TEST(Application, AnExceptionLeavingAHandlerReachesTheErrorBoxAndTheProgramGoesOn) {
  sim::SimBackend sim("/nonexistent");
  sim.SetProgramPath("/opt/ZANDORIK.EXE");
  plat::TApplication app(sim);
  int reached = 0;
  app.Events().Run([&] {
    reached = 1;
    plat::RaiseIoError(2, "pts.dat");
    reached = 2;  // the rest of the handler is skipped
  });
  app.Events().Run([&] { throw plat::EFOpenError("slot20.bmp"); });
  app.Events().Run([&] { throw std::runtime_error("out of memory."); });
  app.Events().Run([&] { reached = 3; });
  ASSERT_EQ(sim.error_boxes.size(), 3u);
  EXPECT_EQ(sim.error_boxes[0].title, "Zandorik");
  // The box gets the message's identity and arguments; its text is the design's words.
  EXPECT_EQ(sim.error_boxes[0].text, "ﾌｧｲﾙが見つかりません.");
  EXPECT_EQ(sim.error_boxes[0].message.id, plat::MessageId::kFileNotFound);
  EXPECT_EQ(sim.error_boxes[0].message.arguments, std::vector<std::string>{"pts.dat"});
  EXPECT_EQ(sim.error_boxes[1].text, "ﾌｧｲﾙ slot20.bmp は開けません.");
  // Not the platform's: shown as it stands, with no second period.
  EXPECT_EQ(sim.error_boxes[2].message.id, plat::MessageId::kPlainText);
  EXPECT_EQ(sim.error_boxes[2].text, "out of memory.");
  EXPECT_EQ(reached, 3);
  // The in-handler mark has to be cleared when a handler ends by an exception too, since events
  // are held back while a handler runs.
  EXPECT_FALSE(app.Events().InHandler());
}

TEST(Application, HelpCommandNamesTheHelpFileOnlyOnceItIsSet) {
  sim::SimBackend sim("/games");
  plat::TApplication app(sim);
  // Until HelpFile is set the call returns false and records nothing, so the two calls leave one
  // request.
  EXPECT_FALSE(app.HelpCommand(plat::HELP_CONTENTS, 0));
  app.HelpFile = "ZANDORIK.HLP";
  app.HelpTitle = "ZANDORIK99ﾍﾙﾌﾟ";
  EXPECT_TRUE(app.HelpCommand(plat::HELP_CONTENTS, 0));
  ASSERT_EQ(sim.help_requests.size(), 1u);
  EXPECT_EQ(sim.help_requests[0].path, "/games/ZANDORIK.HLP");
  EXPECT_EQ(sim.help_requests[0].title, "ZANDORIK99ﾍﾙﾌﾟ");
  EXPECT_EQ(sim.help_requests[0].command, 3);
}

}  // namespace
