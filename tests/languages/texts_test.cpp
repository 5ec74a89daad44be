// Every text of the game in every language it has (each .qm file the build makes): each
// message's row and each caption the game marks has its translation, the message using
// the arguments its row carries; and every menu key that the help (each language's own
// section), the README and the manual page name is an access key of that language's
// menus.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <set>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/version1.h"
#include "app/zandorik40.h"
#include "platform/messages.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

struct Language {
  std::string code;  // "de", from zandorik_de.qm
  std::unique_ptr<QTranslator> translator;
};

std::vector<Language> Languages() {
  std::vector<Language> languages;
  const QDir dir(QStringLiteral(ZANDORIK_QM_DIR));
  for (const QString& file : dir.entryList({QStringLiteral("zandorik_*.qm")}, QDir::Files)) {
    Language l{file.mid(9, file.size() - 12).toStdString(), std::make_unique<QTranslator>()};
    EXPECT_TRUE(l.translator->load(dir.filePath(file))) << file.toStdString();
    languages.push_back(std::move(l));
  }
  EXPECT_FALSE(languages.empty()) << ZANDORIK_QM_DIR;
  return languages;
}

// The numbers of the %1 ... %9 in `text`.
std::set<int> Placeholders(const QString& text) {
  std::set<int> found;
  const QRegularExpression marker(QStringLiteral("%([1-9])"));
  for (auto it = marker.globalMatch(text); it.hasNext();)
    found.insert(it.next().captured(1).toInt());
  return found;
}

TEST(Texts, EveryMessageIsTranslatedInEveryLanguageAndNamesWhatItCarries) {
  for (const Language& l : Languages()) {
    for (const plat::MessageRow& row : plat::MessageRows()) {
      SCOPED_TRACE(l.code + " " + row.name);
      const QString source = QString::fromUtf8(row.source);
      for (int n : Placeholders(source)) EXPECT_LE(n, row.arguments) << "the row's own text";
      const QString shown = l.translator->translate(row.context, row.source, row.name);
      ASSERT_FALSE(shown.isEmpty()) << "no translation: run update_translations, translate it";
      if (l.code == "ja") {
        // The design's words, as the headless backend records them.
        EXPECT_EQ(shown, source);
        continue;
      }
      // Every argument is used (the file the caller named, the code), and no other.
      std::set<int> all;
      for (int n = 1; n <= row.arguments; ++n) all.insert(n);
      EXPECT_EQ(Placeholders(shown), all) << shown.toStdString();
    }
  }
}

// The captions of the game's menus and version box, which the game marks where it writes
// them.
std::vector<std::pair<std::string, std::string>> MarkedCaptions(Program& p) {
  std::vector<std::pair<std::string, std::string>> captions;
  TForm1& f = *p.Form1;
  captions.emplace_back(f.Name, f.Caption);
  std::vector<const plat::TMenuItem*> items(f.MainMenu1.Items.begin(), f.MainMenu1.Items.end());
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i]->IsSeparator()) continue;
    captions.emplace_back(f.Name, items[i]->Caption);
    for (const plat::TMenuItem* child : items[i]->Items()) items.push_back(child);
  }
  TAboutBox& box = *p.AboutBox;
  captions.emplace_back(box.Name, box.Caption);
  for (const plat::TLabel* label : {&box.ProductName, &box.Version, &box.Copyright})
    captions.emplace_back(box.Name, label->Caption);
  for (const SheetWords& w : kSheetWords) captions.emplace_back("Sheet", w.words);
  return captions;
}

TEST(Texts, EveryMarkedCaptionIsTranslatedInEveryLanguage) {
  GameFixture fx({.show = false});
  const auto captions = MarkedCaptions(fx.p());
  ASSERT_GT(captions.size(), 10u);
  for (const Language& l : Languages()) {
    for (const auto& [form, caption] : captions) {
      EXPECT_FALSE(l.translator->translate(form.c_str(), caption.c_str()).isEmpty())
          << l.code << " " << form << " " << caption;
    }
  }
}

std::string ReadText(const std::string& relative) {
  QFile file(QString::fromStdString(ZANDORIK_SOURCE_DIR "/" + relative));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative;
  return file.readAll().toStdString();
}

// The letters after Alt+ in `text`.
std::set<char> AltKeysNamed(const std::string& text) {
  std::set<char> keys;
  const QRegularExpression alt(QStringLiteral("Alt\\+([A-Za-z])(?![A-Za-z])"));
  for (auto it = alt.globalMatch(QString::fromStdString(text)); it.hasNext();)
    keys.insert(static_cast<char>(it.next().captured(1).toUpper().at(0).toLatin1()));
  return keys;
}

// The access letters of the menu bar's menus (Game and Help) in one language.
std::set<char> MenuBarKeys(const Language& l, TForm1& f) {
  std::set<char> keys;
  for (const plat::TMenuItem* menu : f.MainMenu1.Items) {
    const QString shown = l.translator->translate(f.Name.c_str(), menu->Caption.c_str());
    const auto amp = shown.indexOf(QLatin1Char('&'));
    EXPECT_GE(amp, 0) << l.code << " " << shown.toStdString();
    if (amp >= 0) keys.insert(static_cast<char>(shown.at(amp + 1).toUpper().toLatin1()));
  }
  return keys;
}

// The help's section in `code`: from its anchor to the next language's heading.
std::string HelpSection(const std::string& help, const std::string& code) {
  const auto begin = help.find("<a name=\"" + code + "\">");
  if (begin == std::string::npos) return {};
  const auto end = help.find("<h1>", begin);
  return help.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

TEST(Texts, EveryMenuKeyNamedIsOneOfThePlayersOwnMenus) {
  GameFixture fx({.show = false});
  TForm1& f = fx.form();
  const std::string help = ReadText("data/ZANDORIK.HLP");
  std::set<char> every_language;
  std::set<char> english;
  for (const Language& l : Languages()) {
    SCOPED_TRACE(l.code);
    const std::set<char> keys = MenuBarKeys(l, f);
    every_language.insert(keys.begin(), keys.end());
    if (l.code == "en") english = keys;
    const std::string section = HelpSection(help, l.code);
    ASSERT_FALSE(section.empty()) << "every language has its section of the help";
    // Its section names exactly the keys of its own menus.
    EXPECT_EQ(AltKeysNamed(section), keys);
  }
  // The README and the manual page are in English and name its keys, and any other
  // language's keys they mention are that language's.
  for (const char* file : {"README.md", "packaging/man/zandorik.6.in"}) {
    SCOPED_TRACE(file);
    const std::set<char> named = AltKeysNamed(ReadText(file));
    for (char key : english) EXPECT_TRUE(named.count(key)) << key;
    for (char key : named) EXPECT_TRUE(every_language.count(key)) << key;
  }
}

}  // namespace
