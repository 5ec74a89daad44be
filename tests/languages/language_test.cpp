// The real program in the player's language: the menus with their access letters, the
// version box, an error box (every message the platform raises, and the launcher's
// reasons for playing from the installed data) and the help window come up in English
// under an English locale and exactly in the design's Japanese under the C locale and a
// Japanese one; LANGUAGE=ja chooses Japanese under an English desktop,
// and German, a third language, needs no code of its own.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "app/start_problem.h"
#include "app/version1.h"
#include "app/zandorik40.h"
#include "platform/bmp_reader.h"
#include "platform/errors.h"
#include "platform/untyped_file.h"
#include "tests/real_backend/real_program.h"

namespace {

using real_test::RealProgram;
using real_test::StartWith;
using real_test::WaitUntil;

struct Locale {
  const char* name;
  const char* lc_all;
  const char* lang;
  const char* language;  // LANGUAGE
};

void UseLocale(const Locale& l) {
  for (const auto& [variable, value] : {std::pair{"LC_ALL", l.lc_all},
                                        {"LC_MESSAGES", nullptr},
                                        {"LANG", l.lang},
                                        {"LANGUAGE", l.language}}) {
    if (value) {
      setenv(variable, value, 1);
    } else {
      unsetenv(variable);
    }
  }
}

// Whether a text holds kana, kanji, full-width forms or the ideographic space.
bool HasJapanese(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::uint32_t cp = c;
    int length = 1;
    if (c >= 0xF0) {
      cp = c & 0x07, length = 4;
    } else if (c >= 0xE0) {
      cp = c & 0x0F, length = 3;
    } else if (c >= 0xC0) {
      cp = c & 0x1F, length = 2;
    }
    for (int k = 1; k < length && i + k < text.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += length;
    if ((cp >= 0x3000 && cp <= 0x30FF) || (cp >= 0x4E00 && cp <= 0x9FFF) ||
        (cp >= 0xFF00 && cp <= 0xFFEF))
      return true;
  }
  return false;
}

// What the player reads, in one language.
struct Expected {
  std::string title;              // the game window's
  std::vector<std::string> menu;  // game, gamestart, gameload, gamesave, gameend, K1, N2, K2
  std::string sheet_error;
  std::string version_title;
  std::string help_title;  // the help item's caption, as the menu shows it
  std::string help_top;    // the heading the help window opens at
};

// The design's title stays under Japanese and the C locale; other languages name the game.
const Expected kJapanese{"Form1",
                         {"ゲーム(&G)", "ゲーム開始(&N)", "ロード(&L)", "セーブ(&S)",
                          "ゲーム終了(&X)", "ヘルプ(&H)", "バージョン(&V)", "ZANDORIK99ﾍﾙﾌﾟ(&H)"},
                         "ﾌｧｲﾙ slot20.bmp は開けません.",
                         "ﾊﾞｰｼﾞｮﾝ情報",
                         "ZANDORIK99ﾍﾙﾌﾟ",
                         "ZANDORIK — 日本語"};
const Expected kEnglish{
    "ZANDORIK",
    {"&Game", "&New game", "&Load", "&Save", "E&xit", "&Help", "&Version", "ZANDORIK99 &Help"},
    "The file slot20.bmp cannot be opened.",
    "Version information",
    "ZANDORIK99 Help",
    "ZANDORIK — English"};
const Expected kGerman{"ZANDORIK",
                       {"&Spiel", "&Neues Spiel", "&Laden", "&Speichern", "&Beenden", "&Hilfe",
                        "&Version", "ZANDORIK99-&Hilfe"},
                       "Die Datei slot20.bmp kann nicht geöffnet werden.",
                       "Versionsinformation",
                       "ZANDORIK99-Hilfe",
                       "ZANDORIK — Deutsch"};
const Expected kFrench{"ZANDORIK",
                       {"&Jeu", "&Nouvelle partie", "&Charger", "&Enregistrer", "&Quitter", "&Aide",
                        "&Version", "&Aide de ZANDORIK99"},
                       "Le fichier slot20.bmp ne peut pas être ouvert.",
                       "Informations de version",
                       "Aide de ZANDORIK99",
                       "ZANDORIK — Français"};

// Every message the platform raises, as the error box gets it, on the files the game
// names.
std::vector<plat::Message> PlatformMessages() {
  std::vector<plat::Message> messages;
  for (int code : {2, 3, 4, 5, 100, 101, 106, 31, 32, 103})
    messages.push_back(plat::EInOutError(code, "pts.dat").Shown());
  messages.push_back(plat::EFOpenError("slot20.bmp").Shown());
  messages.push_back(plat::EInvalidGraphic("slot20.bmp").Shown());
  messages.push_back(plat::EReadError("slot20.bmp").Shown());
  return messages;
}

// The design's words of those, as the error box shows them.
std::vector<std::string> DesignTexts(const std::vector<plat::Message>& messages) {
  std::vector<std::string> texts;
  for (const plat::Message& m : messages) texts.push_back(plat::WithFinalPeriod(m.Text()));
  return texts;
}

// What the launcher may tell the game at its start, and the error box's text for it in
// Japanese (the game's own words) and in English. The last folder's path holds a marker
// of an argument, the template's own ending and a byte that is not UTF-8: the path stays
// the player's (that byte shown as U+FFFD) and the sentence around it is translated.
struct StartProblem {
  std::string told;
  std::string japanese;
  std::string english;
};
const std::vector<StartProblem> kStartProblems{
    {"home ", "ﾎｰﾑﾌｫﾙﾀﾞが設定されていません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます.",
     "No home folder is set. Playing from the installed data."},
    {"folder /home/ann/.local/share/zandorik",
     "ｹﾞｰﾑﾌｫﾙﾀﾞ /home/ann/.local/share/zandorik を作れません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます.",
     "The game folder /home/ann/.local/share/zandorik could not be created. Playing from the "
     "installed data."},
    {"files /home/ann/.local/share/zandorik",
     "ｹﾞｰﾑﾌｫﾙﾀﾞ /home/ann/.local/share/zandorik にﾌｧｲﾙを作れません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます.",
     "The game’s files could not be created in the game folder "
     "/home/ann/.local/share/zandorik. Playing from the installed data."},
    {"folder /home/%1 を作れません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます/\xff.d",
     "ｹﾞｰﾑﾌｫﾙﾀﾞ /home/%1 を作れません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます/\uFFFD.d を作れません. "
     "ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます.",
     "The game folder /home/%1 を作れません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます/\uFFFD.d could not be "
     "created. Playing from the installed data."},
};

struct Seen {
  std::vector<std::string> start_errors;
  std::string title;
  std::vector<std::string> menu;
  std::string version_title;
  std::vector<std::string> version_texts;
  std::string help_title;
  std::string help_top;
  std::vector<std::string> messages;        // PlatformMessages() as the error box shows them
  std::vector<std::string> start_problems;  // kStartProblems as the error box shows them
  std::string language;
};

// Starts the real program without its sheet, under `locale`, and reads what it shows.
Seen Play(const Locale& locale) {
  UseLocale(locale);
  RealProgram rp(StartWith{.sheet = false}, ZANDORIK_QM_DIR);
  std::filesystem::copy_file(ZANDORIK_SOURCE_DIR "/data/ZANDORIK.HLP", rp.dir.File("ZANDORIK.HLP"));
  TForm1& f = rp.form();
  TAboutBox& box = *rp.p().AboutBox;
  qtui::ScreenProbe& probe = rp.probe;
  Seen seen;
  seen.language = rp.backend.Language();
  for (const auto& e : rp.error_boxes) seen.start_errors.push_back(e.text);
  rp.Run([&] {
    ASSERT_TRUE(WaitUntil(
        probe, [&] { return rp.paints > 0; }, 10000));
    seen.title = probe.Title(f);
    for (const plat::TMenuItem* item :
         {&f.game, &f.gamestart, &f.gameload, &f.gamesave, &f.gameend, &f.K1, &f.N2, &f.K2})
      seen.menu.push_back(probe.Text(*item));
    probe.After(100, [&] {
      seen.version_title = probe.Title(box);
      for (const plat::TControl* c : box.Controls()) seen.version_texts.push_back(probe.Text(*c));
      probe.PressEnter(box);
    });
    probe.Choose(f.N2);  // returns when the box has closed
    probe.Choose(f.K2);
    ASSERT_TRUE(WaitUntil(probe, [&] { return probe.HelpShown(); }));
    probe.RunEventsFor(50);
    seen.help_title = probe.HelpTitle();
    seen.help_top = probe.HelpTopLine();
    rp.error_boxes.clear();
    for (const plat::Message& m : PlatformMessages()) rp.backend.ShowErrorBox("Zandorik", m);
    for (const auto& e : rp.error_boxes) seen.messages.push_back(e.text);
    rp.error_boxes.clear();
    for (const StartProblem& problem : kStartProblems) ShowStartProblem(rp.p(), problem.told);
    for (const auto& e : rp.error_boxes) seen.start_problems.push_back(e.text);
    f.Close();
  });
  return seen;
}

void ExpectShows(const Seen& seen, const Expected& want, const char* locale) {
  SCOPED_TRACE(locale);
  EXPECT_EQ(seen.title, want.title);
  EXPECT_EQ(seen.menu, want.menu);
  ASSERT_EQ(seen.start_errors.size(), 1u);
  EXPECT_EQ(seen.start_errors[0], want.sheet_error);
  EXPECT_EQ(seen.version_title, want.version_title);
  EXPECT_EQ(seen.help_title, want.help_title);
  EXPECT_EQ(seen.help_top, want.help_top);
}

TEST(Language, TheCLocaleAndJapaneseShowTheGamesOwnTexts) {
  for (const Locale& l : {Locale{"C", nullptr, "C", nullptr},
                          Locale{"POSIX, LANGUAGE ignored", "POSIX", "en_US.UTF-8", "en"},
                          Locale{"ja_JP.UTF-8", nullptr, "ja_JP.UTF-8", nullptr},
                          Locale{"LANGUAGE=ja on en_US.UTF-8", nullptr, "en_US.UTF-8", "ja"}}) {
    const Seen seen = Play(l);
    EXPECT_EQ(seen.language, "ja") << l.name;
    ExpectShows(seen, kJapanese, l.name);
    EXPECT_EQ(seen.version_texts,
              (std::vector<std::string>{"", "ＺＡＮＤＯＲＩＫ\u3000’９９", "Verｓｉｏｎ\u30001.0",
                                        "1999年12月 ZANDORIK制作室", "OK"}))
        << l.name;
    // Word for word what the platform raised.
    EXPECT_EQ(seen.messages, DesignTexts(PlatformMessages())) << l.name;
    std::vector<std::string> japanese;
    for (const StartProblem& problem : kStartProblems) japanese.push_back(problem.japanese);
    EXPECT_EQ(seen.start_problems, japanese) << l.name;
  }
}

TEST(Language, AnEnglishDesktopReadsEveryTextInEnglish) {
  for (const Locale& l : {Locale{"en_US.UTF-8", nullptr, "en_US.UTF-8", nullptr},
                          Locale{"es_ES.UTF-8, no Spanish", nullptr, "es_ES.UTF-8", nullptr}}) {
    const Seen seen = Play(l);
    EXPECT_EQ(seen.language, "en") << l.name;
    ExpectShows(seen, kEnglish, l.name);
    EXPECT_EQ(seen.version_texts,
              (std::vector<std::string>{"", "ZANDORIK ’99", "Version 1.0",
                                        "December 1999, ZANDORIK Studio", "OK"}))
        << l.name;
    // Each message a whole English sentence that names its file; none left in Japanese.
    const std::vector<std::string> raised = DesignTexts(PlatformMessages());
    ASSERT_EQ(seen.messages.size(), raised.size());
    for (std::size_t i = 0; i < raised.size(); ++i) {
      const std::string& m = seen.messages[i];
      EXPECT_FALSE(HasJapanese(m)) << raised[i] << " -> " << m;
      EXPECT_TRUE(m.find("pts.dat") != std::string::npos ||
                  m.find("slot20.bmp") != std::string::npos)
          << m;
      EXPECT_EQ(m.back(), '.') << m;
    }
    EXPECT_EQ(seen.messages[0], "The file pts.dat was not found.");
    EXPECT_EQ(seen.messages[9], "I/O error 103 on the file pts.dat.");
    std::vector<std::string> english;
    for (const StartProblem& problem : kStartProblems) english.push_back(problem.english);
    EXPECT_EQ(seen.start_problems, english) << l.name;
  }
}

// German and French, built by the same steps as any added language (a .ts file and a
// section of the help file), read every text in their language, every message naming its
// file.
TEST(Language, GermanAndFrenchNeedNoCodeOfTheirOwn) {
  for (const auto& [locale, want, language] :
       {std::tuple{Locale{"de_DE.UTF-8", nullptr, "de_DE.UTF-8", nullptr}, kGerman, "de"},
        std::tuple{Locale{"fr_FR.UTF-8", nullptr, "fr_FR.UTF-8", nullptr}, kFrench, "fr"}}) {
    const Seen seen = Play(locale);
    EXPECT_EQ(seen.language, language);
    ExpectShows(seen, want, locale.name);
    ASSERT_EQ(seen.messages.size(), PlatformMessages().size());
    for (const std::string& m : seen.messages) {
      EXPECT_FALSE(HasJapanese(m)) << m;
      EXPECT_TRUE(m.find("pts.dat") != std::string::npos ||
                  m.find("slot20.bmp") != std::string::npos)
          << m;
    }
    ASSERT_EQ(seen.start_problems.size(), kStartProblems.size());
    for (std::size_t i = 0; i + 1 < kStartProblems.size(); ++i)  // the last path is Japanese
      EXPECT_FALSE(HasJapanese(seen.start_problems[i])) << seen.start_problems[i];
  }
}

// The sheet's words beneath SAVE and LOAD: as the design drew them under Japanese and the
// C locale; written over in the player's language elsewhere, on the same plates, and
// nothing else of the sheet changed.
TEST(Language, TheSaveAndLoadPlatesSpeakThePlayersLanguage) {
  for (const auto& [locale, rewritten] :
       {std::pair{Locale{"C", nullptr, "C", nullptr}, false},
        std::pair{Locale{"en_US.UTF-8", nullptr, "en_US.UTF-8", nullptr}, true}}) {
    SCOPED_TRACE(locale.name);
    UseLocale(locale);
    RealProgram rp(StartWith{}, ZANDORIK_QM_DIR);
    const plat::Bitmap designed = plat::LoadBmpFile(rp.dir.File("slot20.bmp"), "slot20.bmp");
    const plat::Bitmap& shown = *rp.p().Sheet;
    ASSERT_EQ(shown.Width(), designed.Width());
    int changed_in_bands = 0, changed_elsewhere = 0;
    for (int y = 0; y < shown.Height(); ++y) {
      for (int x = 0; x < shown.Width(); ++x) {
        if (shown.At(x, y) == designed.At(x, y)) continue;
        bool in_band = false;
        for (const SheetWords& w : kSheetWords) {
          in_band = in_band ||
                    (x >= w.band.x && x < w.band.Right() && y >= w.band.y && y < w.band.Bottom());
        }
        ++(in_band ? changed_in_bands : changed_elsewhere);
      }
    }
    EXPECT_EQ(changed_elsewhere, 0);
    if (rewritten) {
      EXPECT_GT(changed_in_bands, 100);
    } else {
      EXPECT_EQ(changed_in_bands, 0);
    }
    rp.Run([&] { rp.form().Close(); });
  }
}

}  // namespace
