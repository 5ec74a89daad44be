#pragma once
// Which language the player reads the game in, from the desktop's locale variables as
// GNU programs read them: the locale is the first of LC_ALL, LC_MESSAGES and LANG that
// is set and not empty; under the C or POSIX locale (or none at all) LANGUAGE is
// ignored, otherwise it is a colon list of languages to try in turn, in place of the
// locale's own. Nothing here needs the locale to be generated on the machine: only the variables
// are read.
//
// The game's texts were written in Japanese, and Japanese is what the C locale shows;
// any other language shows English unless a translation of that language exists.

#include <functional>
#include <string>
#include <vector>

namespace qtui {

// The languages the desktop asks for, best first, each in the forms to try: a
// "de_DE.UTF-8@euro" in the variables gives "de_DE", then "de".
struct DesktopLanguages {
  bool c_locale = false;
  std::vector<std::string> wanted;
};

// `env` returns a variable's value, or null when it is not set.
DesktopLanguages ReadDesktopLanguages(const std::function<const char*(const char*)>& env);

// The game's own language, "ja": the design's texts as they stand.
inline constexpr const char* kDesignLanguage = "ja";
// What every other language falls back to.
inline constexpr const char* kFallbackLanguage = "en";

// The language the game uses: Japanese under the C locale, else the first wanted one
// that is Japanese, English, or has a translation (`translated` tells which do), else
// English.
std::string ChooseLanguage(const DesktopLanguages& desktop,
                           const std::function<bool(const std::string&)>& translated);

}  // namespace qtui
