// Texts from outside the game's own data (the launcher's reason, with the folder it
// names) are shown as they are, in the real error box and in every language: markup in
// them is text, never bold, a link or a picture loaded from anywhere.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "app/start_problem.h"
#include "tests/real_backend/real_program.h"

namespace {

using real_test::RealProgram;

TEST(PlainText, TheLaunchersReasonIsShownAsItIsInEveryLanguage) {
  const std::string folder =
      "/proc/<img src=\"/dev/zero\"><b>bold</b><a href=\"file:///etc/passwd\">x</a>";
  for (const char* lang : {"ja_JP.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"}) {
    SCOPED_TRACE(lang);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANGUAGE");
    setenv("LANG", lang, 1);
    RealProgram rp({}, ZANDORIK_QM_DIR);
    rp.backend.SetErrorBoxHook({});  // the real box
    std::optional<qtui::ScreenProbe::MessageBoxSeen> seen;
    rp.Run([&] {
      for (const char* word : {"folder ", "files "}) {
        seen.reset();
        rp.probe.After(200, [&] { seen = rp.probe.TakeMessageBox(); });
        ShowStartProblem(rp.p(), word + folder);  // returns when the box has closed
        ASSERT_TRUE(seen.has_value()) << word;
        EXPECT_TRUE(seen->plain_text) << word;
        EXPECT_NE(seen->text.find(folder), std::string::npos) << seen->text;
      }
      rp.form().Close();
    });
  }
}

}  // namespace
