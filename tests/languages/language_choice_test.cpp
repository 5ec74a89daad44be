// How the desktop's locale variables choose the language the game speaks, as GNU
// programs read them: the C locale shows the game's own Japanese whatever LANGUAGE says,
// LANGUAGE otherwise comes first, LC_ALL over LC_MESSAGES over LANG, and a language
// without a translation falls back to English.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/qt/ui_language.h"

namespace {

struct Case {
  const char* what;
  std::map<std::string, std::string> env;
  const char* language;
};

std::string Chosen(const std::map<std::string, std::string>& env) {
  const qtui::DesktopLanguages desktop = qtui::ReadDesktopLanguages([&env](const char* name) {
    const auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  });
  // The translations this game has besides its own Japanese and English.
  return qtui::ChooseLanguage(desktop, [](const std::string& l) { return l == "de"; });
}

TEST(LanguageChoice, FollowsTheLocaleVariables) {
  const Case cases[] = {
      {"nothing set: the C locale", {}, "ja"},
      {"C", {{"LANG", "C"}}, "ja"},
      {"POSIX", {{"LC_ALL", "POSIX"}}, "ja"},
      {"C.UTF-8", {{"LANG", "C.UTF-8"}}, "ja"},
      {"the C locale ignores LANGUAGE", {{"LANG", "C"}, {"LANGUAGE", "en:de"}}, "ja"},
      {"empty variables are not set",
       {{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "en_US.UTF-8"}},
       "en"},
      {"Japanese", {{"LANG", "ja_JP.UTF-8"}}, "ja"},
      {"English", {{"LANG", "en_US.UTF-8"}}, "en"},
      {"English, another territory", {{"LANG", "en_GB.ISO-8859-1"}}, "en"},
      {"German, its own translation", {{"LANG", "de_DE.UTF-8"}}, "de"},
      {"German with a modifier", {{"LANG", "de_AT.UTF-8@euro"}}, "de"},
      {"no translation: English", {{"LANG", "fr_FR.UTF-8"}}, "en"},
      {"LANGUAGE=ja under an English desktop", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ja"}}, "ja"},
      {"LANGUAGE tried in turn", {{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "fr:de:en"}}, "de"},
      {"LANGUAGE takes the locale's place", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr"}}, "en"},
      {"LANGUAGE of nothing but colons", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "::"}}, "de"},
      {"LC_MESSAGES over LANG", {{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, "en"},
      {"LC_ALL over LC_MESSAGES",
       {{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "C"}},
       "de"},
      {"LC_ALL=C over an English LANG", {{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, "ja"},
  };
  for (const Case& c : cases) EXPECT_EQ(Chosen(c.env), c.language) << c.what;
}

}  // namespace
