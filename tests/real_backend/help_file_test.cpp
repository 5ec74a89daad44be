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

// Bytes go to disk exactly as the string holds them, zeros and non-UTF-8 bytes included, which the
// UTF-16 cases rely on. The window tests call it again on one path to swap the page between two
// openings.
void WriteText(const std::string& path, const std::string& text) {
  testing_support::WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Space for the whole result is reserved up front, since callers ask for as many as 21,800 copies.
// Zero copies give an empty string.
std::string Repeated(const std::string& piece, std::size_t times) {
  std::string s;
  s.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) s += piece;
  return s;
}

// Opens every element before closing one, so depth counts levels: Nested("b", 2) gives
// <b>x<b>x</b></b>. The x gives each level text of its own. The tag is passed without its
// brackets.
std::string Nested(const std::string& tag, int depth) {
  return Repeated("<" + tag + ">x", depth) + Repeated("</" + tag + ">", depth);
}

// Table-driven: each row puts something at one shared path, then the reader's outcome there is
// compared with the row's. Limits are tried in pairs, at the limit and one past it, so a check
// that is off by one fails one of the two.
TEST(HelpFile, WhatIsReadAndWhatIsRefused) {
  testing_support::TempDir dir;
  const std::string html = "<html><body>";
  // One row: `what` names it in a failure, and `make` gets a path where nothing exists and may
  // leave it so.
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    Outcome outcome;
  };
  const Case cases[] = {
      {"the game's own help file",
       [](const std::string& p) {
         // copy_file fails when its target exists, one reason the loop below clears the path
         // before each row.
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
         // The opening tags count towards the limit: their 12 bytes plus the x's come to exactly
         // kMostHelpBytes.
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
         // Lengthens the empty file without writing data. 2LL << 30 is 2,147,483,648, one more
         // than a 32-bit int holds, hence the LL.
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
         // With <html> and <body> this makes kMostHelpNesting + 1 levels.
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
      // Tables: each row and cell is a level, and tables in tables cost twice a level.
      {"tables in tables as deep as allowed",
       [&](const std::string& p) {
         // Nothing here is closed, so each new table opens inside the cell before it, and the
         // number of copies is the depth in tables.
         WriteText(p, html + Repeated("<table><tr><td>x", qtui::kMostHelpTables));
       },
       Outcome::kRead},
      {"one table deeper",
       [&](const std::string& p) {
         WriteText(p, html + Repeated("<table><tr><td>x", qtui::kMostHelpTables + 1));
       },
       Outcome::kTooComplex},
      {"rows and cells of one table, each ended by the next, do not nest",
       [&](const std::string& p) {
         // Each copy is a row and three cells, 1,200 elements in all with no closing tags of their
         // own. A reader that took them as nested would refuse the file; the true depth stays that
         // of one cell in one row.
         WriteText(p, html + "<table>" + Repeated("<tr><td>a<td>b<th>c", 300) + "</table>");
       },
       Outcome::kRead},
      {"cells nested 20 deep in cells, no tables between",
       [&](const std::string& p) { WriteText(p, html + Repeated("<td><div>", 20)); },
       Outcome::kTooComplex},
      {"a table named with an entity, nested",
       [&](const std::string& p) { WriteText(p, html + Repeated("<tab&#108;e><tr><td>x", 10)); },
       Outcome::kTooComplex},
      // Every spelling and encoding the parser takes is measured alike.
      {"\"< div>\" nested 21,800 deep",
       [&](const std::string& p) { WriteText(p, Repeated("< div>", 21800)); },
       Outcome::kTooComplex},
      {"\"<DIV\\n>\" nested", [&](const std::string& p) { WriteText(p, Repeated("<DIV\n>", 40)); },
       Outcome::kTooComplex},
      {"UTF-16 with 13,000 nested divs",
       [&](const std::string& p) {
         // The two bytes are the little-endian UTF-16 byte order mark.
         std::string utf16 = "\xff\xfe";
         // Each ASCII character becomes itself and a zero byte. The braces build a two-character
         // string, so the zero is kept. The file comes to 2 + 13,000 * 5 * 2 = 130,002 bytes and
         // must be refused for its nesting, not its size.
         for (char c : Repeated("<div>", 13000)) utf16 += std::string{c, '\0'};
         WriteText(p, utf16);
       },
       Outcome::kTooComplex},
      {"UTF-16 within the limits",
       [&](const std::string& p) {
         // The counterpart of the row above: 12 levels in the same encoding, so a reader that
         // refused UTF-16 altogether would fail here.
         std::string utf16 = "\xff\xfe";
         for (char c : html + Nested("div", 10)) utf16 += std::string{c, '\0'};
         WriteText(p, utf16);
       },
       Outcome::kRead},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir.File("help");
    // The last row may have left a file, a folder or a pipe; remove_all takes each of them, and an
    // absent path is no error.
    std::filesystem::remove_all(path);
    c.make(path);
    const HelpFileRead read = qtui::ReadHelpFile(path);
    EXPECT_EQ(read.outcome, c.outcome);
    // Text comes back exactly when the outcome is kRead, so a refused file never hands over a part
    // of itself.
    EXPECT_EQ(read.html.empty(), c.outcome != Outcome::kRead);
  }
}

TEST(HelpFile, TheGamesOwnHelpFileIsFarWithinTheLimits) {
  const auto bytes = testing_support::ReadBytes(ZANDORIK_DATA_DIR "/ZANDORIK.HLP");
  const qtui::HtmlShape shape = qtui::MeasureHtml(std::string(bytes.begin(), bytes.end()));
  // Its four languages take more than a quarter of the bytes, but at most half of them.
  EXPECT_LE(bytes.size() * 2, qtui::kMostHelpBytes);
  // The deepest nesting may use at most a quarter of what is allowed, and so may the element count
  // below.
  EXPECT_LE(shape.deepest * 4, qtui::kMostHelpNesting);
  EXPECT_LE(shape.elements * 4, qtui::kMostHelpElements);
  EXPECT_GT(shape.elements, 100);  // it was measured at all
}

// In the window: the reason for a refused file, and the file found in a folder whose
// name is the bytes \xff\xfe.
TEST(HelpFile, TheWindowSaysWhyAndFindsTheFileInAnyFolder) {
  RealProgram rp;
  qtui::ScreenProbe& probe = rp.probe;
  // Neither byte can occur in UTF-8, so the name is lost if it is ever converted to Unicode text
  // and back.
  const std::string odd = rp.dir.File("\xff\xfe");
  std::filesystem::create_directory(odd);
  WriteText(odd + "/ZANDORIK.HLP",
            "<html><head><meta charset=\"utf-8\"><title>遊び方</title></head>"
            "<body><p>BET を押してから START。</p></body></html>");
  // 12,400 divs of five bytes each, none closed. This folder and the odd one now hold different
  // files under one name, so the text shown tells which was opened.
  WriteText(rp.dir.File("ZANDORIK.HLP"), "<html><body>" + Repeated("<div>", 62000 / 5));
  rp.Run([&] {
    ASSERT_TRUE(WaitUntil(probe, [&] { return rp.paints > 0; }));
    rp.p().Application.HelpFile = "ZANDORIK.HLP";
    // Each call asks for the contents again, so the file must be read afresh after every rewrite.
    // A refused file still counts as a command carried out, because the window opens and carries
    // the message.
    const auto shows = [&](const std::string& text) {
      EXPECT_TRUE(rp.p().Application.HelpCommand(plat::HELP_CONTENTS, 0));
      EXPECT_TRUE(probe.HelpShown());
      EXPECT_NE(probe.HelpText().find(text), std::string::npos) << probe.HelpText();
    };
    shows("The help file ZANDORIK.HLP is too intricate to show.");
    // Measured once parsed: a padding no layout gets through.
    WriteText(rp.dir.File("ZANDORIK.HLP"),
              "<table cellpadding=100000000><tr><td>x</td></tr></table>");
    shows("The help file ZANDORIK.HLP is too intricate to show.");
    // The 12 bytes of tags come on top of a full kMostHelpBytes, so the file is 12 bytes over.
    WriteText(rp.dir.File("ZANDORIK.HLP"), "<html><body>" + std::string(qtui::kMostHelpBytes, 'x'));
    shows("The help file ZANDORIK.HLP is too large to show.");
    {
      // HelpFile stays the same bare name; only the directory differs. The Japanese sentence is in
      // the odd folder's file alone, so finding it proves the lookup went there. The braces end
      // `there` before the form is closed.
      real_test::InDirectory there(odd);
      shows("BET を押してから START。");
    }
    rp.form().Close();
  });
}

// What the file names outside itself is never loaded: pictures and style sheets on
// /dev/zero or on a named pipe (which would block the game for good) show as nothing.
TEST(HelpFile, TheWindowLoadsNothingTheFileNames) {
  RealProgram rp;
  qtui::ScreenProbe& probe = rp.probe;
  const std::string pipe = rp.dir.File("picture.png");
  // Nothing ever opens this pipe for writing, so a plain blocking open for reading would not
  // return.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  // One page for each way of naming something outside: image, inline style, table background,
  // linked sheet, import, relative name and file URL. The last two both lead to the pipe.
  const std::string pages[] = {
      "<img src=\"/dev/zero\">",
      "<p style=\"background-image:url(/dev/zero)\">x</p>",
      "<table background=\"/dev/zero\"><tr><td>x</td></tr></table>",
      "<link rel=\"stylesheet\" type=\"text/css\" href=\"/dev/zero\"></link>",
      "<style>@import url(/dev/zero);</style>",
      "<img src=\"picture.png\">",
      "<img src=\"file://" + pipe + "\">",
  };
  rp.Run([&] {
    ASSERT_TRUE(WaitUntil(probe, [&] { return rp.paints > 0; }));
    rp.p().Application.HelpFile = "ZANDORIK.HLP";
    for (const std::string& page : pages) {
      SCOPED_TRACE(page);
      // The paragraph comes after the reference, so finding its text shows that the page was laid
      // out past it.
      WriteText(rp.dir.File("ZANDORIK.HLP"),
                "<html><body>" + page + "<p>the text</p></body></html>");
      EXPECT_TRUE(rp.p().Application.HelpCommand(plat::HELP_CONTENTS, 0));
      EXPECT_TRUE(probe.HelpShown());
      EXPECT_NE(probe.HelpText().find("the text"), std::string::npos) << probe.HelpText();
    }
    rp.form().Close();
  });
}

// A link to a place in the file moves there; a link to a file opens nothing in the window.
TEST(HelpFile, LinksStayInsideTheFile) {
  RealProgram rp;
  qtui::ScreenProbe& probe = rp.probe;
  // Filler above puts the target out of view at first. Filler below is needed as well: without it
  // scrolling would stop at the end of the document, with the target short of the top line.
  WriteText(rp.dir.File("ZANDORIK.HLP"),
            "<html><body><p><a href=\"file:///etc/passwd\">the password file</a></p>"
            "<p><a href=\"/dev/zero\">zeros</a></p><p><a href=\"#far\">far below</a></p>" +
                Repeated("<p>filler</p>", 300) + "<p><a name=\"far\">the far section</a></p>" +
                Repeated("<p>filler</p>", 300) + "</body></html>");
  rp.Run([&] {
    ASSERT_TRUE(WaitUntil(probe, [&] { return rp.paints > 0; }));
    rp.p().Application.HelpFile = "ZANDORIK.HLP";
    EXPECT_TRUE(rp.p().Application.HelpCommand(plat::HELP_CONTENTS, 0));
    const std::string shown = probe.HelpText();
    for (const char* href : {"file:///etc/passwd", "/dev/zero"}) {
      SCOPED_TRACE(href);
      // The click must have found its link, or the unchanged text checked below would prove
      // nothing.
      ASSERT_TRUE(probe.ClickHelpLink(href));
      // Gives a page that loads late the time to replace the text before the comparison.
      probe.RunEventsFor(100);
      EXPECT_EQ(probe.HelpText(), shown);
    }
    ASSERT_TRUE(probe.ClickHelpLink("#far"));
    // The move may come some events after the click, so the top line is polled instead of being
    // read once.
    EXPECT_TRUE(WaitUntil(probe, [&] { return probe.HelpTopLine() == "the far section"; }))
        << probe.HelpTopLine();
    rp.form().Close();
  });
}

}  // namespace
