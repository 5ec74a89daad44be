/*
 * Turns locale variables into an ordered list of language forms, then picks one of them.
 * ReadDesktopLanguages settles the locale first, because a C locale ends the reading before
 * LANGUAGE is looked at, and AddForms fills the list. ChooseLanguage walks that list in order and
 * asks the caller's callback only about a form that is neither of the two built-in languages.
 */
#include "platform/qt/ui_language.h"

#include <string_view>

namespace qtui {

namespace {

std::string Variable(const std::function<const char*(const char*)>& env, const char* name) {
  const char* value = env(name);
  return value ? std::string(value) : std::string();
}

// "C", "POSIX" and the C locale with a codeset ("C.UTF-8", "C.utf8"): the program's own
// messages, whatever LANGUAGE says.
bool IsCLocale(const std::string& locale) {
  return locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0;
}

// "de_DE.UTF-8@euro" -> "de_DE", "de"; "ja" -> "ja".
void AddForms(std::string entry, std::vector<std::string>& out) {
  entry = entry.substr(0, entry.find_first_of(".@"));
  if (entry.empty() || entry == "C" || entry == "POSIX") return;
  auto add = [&out](const std::string& form) {
    // A repeated form keeps its first place: "de_DE:de_AT" gives de_DE, de, de_AT.
    for (const std::string& seen : out) {
      if (seen == form) return;
    }
    out.push_back(form);
  };
  add(entry);
  const auto territory = entry.find('_');
  if (territory != std::string::npos) add(entry.substr(0, territory));
}

}  // namespace

DesktopLanguages ReadDesktopLanguages(const std::function<const char*(const char*)>& env) {
  DesktopLanguages result;
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = Variable(env, name);
    if (!locale.empty()) break;
  }
  if (IsCLocale(locale)) {
    result.c_locale = true;
    return result;
  }
  const std::string language = Variable(env, "LANGUAGE");
  std::string_view rest = language;
  while (!rest.empty()) {
    const auto colon = rest.find(':');
    AddForms(std::string(rest.substr(0, colon)), result.wanted);
    // The last entry has no colon and empties rest, which ends the loop; an empty entry, as in
    // "de::fr", adds nothing.
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
  }
  // LANGUAGE, where it names anything, takes the place of the locale's own language.
  if (result.wanted.empty()) AddForms(locale, result.wanted);
  return result;
}

std::string ChooseLanguage(const DesktopLanguages& desktop,
                           const std::function<bool(const std::string&)>& translated) {
  if (desktop.c_locale) return kDesignLanguage;
  for (const std::string& language : desktop.wanted) {
    // "en_US" equals neither constant, so the callback is asked about it before its shorter form
    // "en" matches here.
    if (language == kDesignLanguage || language == kFallbackLanguage || translated(language))
      return language;
  }
  return kFallbackLanguage;
}

}  // namespace qtui
