// The help window's file: read only when it is a help file the window can lay out at once
// (help_file_reader.h), reported in the window like a missing file otherwise, with the
// reason; found in a folder whose name is not UTF-8.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/qt/help_file_reader.h"
#include "tests/real_backend/real_program.h"

namespace {

using qtui::HelpFileRead;
using Outcome = qtui::HelpFileRead::Outcome;
using real_test::RealProgram;
using real_test::WaitUntil;

void WriteText(const std::string& path, const std::string& text) {
  testing_support::WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::string Repeated(const std::string& piece, std::size_t times) {
  std::string s;
  s.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) s += piece;
  return s;
}

std::string Nested(const std::string& tag, int depth) {
  return Repeated("<" + tag + ">x", depth) + Repeated("</" + tag + ">", depth);
}

TEST(HelpFile, WhatIsReadAndWhatIsRefused) {
  testing_support::TempDir dir;
  const std::string html = "<html><body>";
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    Outcome outcome;
  };
  const Case cases[] = {
      {"the game's own help file",
       [](const std::string& p) {
         std::filesystem::copy_file(ZANDORIK_DATA_DIR "/ZANDORIK.HLP", p);
       },
       Outcome::kRead},
      {"nothing there", [](const std::string&) {}, Outcome::kMissing},
      {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); },
       Outcome::kMissing},
      {"a named pipe (no wait for a writer)",
       [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, Outcome::kMissing},
      {"text up to the limit",
       [&](const std::string& p) {
         WriteText(p, html + std::string(qtui::kMostHelpBytes - html.size(), 'x'));
       },
       Outcome::kRead},
      {"one byte more",
       [&](const std::string& p) {
         WriteText(p, html + std::string(qtui::kMostHelpBytes + 1 - html.size(), 'x'));
       },
       Outcome::kTooLarge},
      {"2 GB, sparse (its size is all that is looked at)",
       [](const std::string& p) {
         const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT, 0644);
         ASSERT_EQ(::ftruncate(fd, 2LL << 30), 0);
         ::close(fd);
       },
       Outcome::kTooLarge},
      // (<html> and <body> are two of the levels.)
      {"divs nested as deep as allowed",
       [&](const std::string& p) {
         WriteText(p, html + Nested("div", qtui::kMostHelpNesting - 2));
       },
       Outcome::kRead},
      {"one level deeper",
       [&](const std::string& p) {
         WriteText(p, html + Nested("div", qtui::kMostHelpNesting - 1));
       },
       Outcome::kTooComplex},
      {"62 KB of divs never closed",
       [&](const std::string& p) { WriteText(p, html + Repeated("<div>", 62000 / 5)); },
       Outcome::kTooComplex},
      {"inline elements nested deep, closed only at the end",
       [&](const std::string& p) { WriteText(p, html + Nested("b", 100)); }, Outcome::kTooComplex},
      {"paragraphs never closed do not nest",
       [&](const std::string& p) { WriteText(p, html + Repeated("<p>line", 3000)); },
       Outcome::kRead},
      {"too many elements, however flat",
       [&](const std::string& p) { WriteText(p, html + Repeated("<br>", 20000)); },
       Outcome::kTooComplex},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir.File("help");
    std::filesystem::remove_all(path);
    c.make(path);
    const HelpFileRead read = qtui::ReadHelpFile(path);
    EXPECT_EQ(read.outcome, c.outcome);
    EXPECT_EQ(read.html.empty(), c.outcome != Outcome::kRead);
  }
}

TEST(HelpFile, TheGamesOwnHelpFileIsFarWithinTheLimits) {
  const auto bytes = testing_support::ReadBytes(ZANDORIK_DATA_DIR "/ZANDORIK.HLP");
  const qtui::HtmlShape shape = qtui::MeasureHtml(std::string(bytes.begin(), bytes.end()));
  EXPECT_LE(bytes.size() * 4, qtui::kMostHelpBytes);
  EXPECT_LE(shape.deepest * 4, qtui::kMostHelpNesting);
  EXPECT_LE(shape.elements * 4, qtui::kMostHelpElements);
  EXPECT_GT(shape.elements, 100);  // it was measured at all
}

// In the window: the reason for a refused file, and the file found in a folder whose
// name is the bytes \xff\xfe.
TEST(HelpFile, TheWindowSaysWhyAndFindsTheFileInAnyFolder) {
  RealProgram rp;
  qtui::ScreenProbe& probe = rp.probe;
  const std::string odd = rp.dir.File("\xff\xfe");
  std::filesystem::create_directory(odd);
  WriteText(odd + "/ZANDORIK.HLP",
            "<html><head><meta charset=\"utf-8\"><title>遊び方</title></head>"
            "<body><p>BET を押してから START。</p></body></html>");
  WriteText(rp.dir.File("ZANDORIK.HLP"), "<html><body>" + Repeated("<div>", 62000 / 5));
  rp.Run([&] {
    ASSERT_TRUE(WaitUntil(probe, [&] { return rp.paints > 0; }));
    rp.p().Application.HelpFile = "ZANDORIK.HLP";
    const auto shows = [&](const std::string& text) {
      EXPECT_TRUE(rp.p().Application.HelpCommand(plat::HELP_CONTENTS, 0));
      EXPECT_TRUE(probe.HelpShown());
      EXPECT_NE(probe.HelpText().find(text), std::string::npos) << probe.HelpText();
    };
    shows("ヘルプファイル ZANDORIK.HLP は複雑すぎて表示できません");
    WriteText(rp.dir.File("ZANDORIK.HLP"), "<html><body>" + std::string(qtui::kMostHelpBytes, 'x'));
    shows("ヘルプファイル ZANDORIK.HLP は大きすぎて表示できません");
    {
      real_test::InDirectory there(odd);
      shows("BET を押してから START。");
    }
    rp.form().Close();
  });
}

}  // namespace
