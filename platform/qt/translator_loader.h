#pragma once
// Puts the game's translations into the running Qt application: the .qm files that the
// build makes from platform/qt/translations/*.ts, for the language the desktop asks for
// (platform/qt/ui_language.h). Japanese (and the C locale) loads zandorik_ja.qm, which
// gives the texts written in English in this folder their Japanese; the game's own
// Japanese texts stand as they are. English loads zandorik_en.qm. Another language loads
// zandorik_en.qm beneath its own file, so that a text its file lacks reads in English.
// Qt's own texts (the buttons of its message boxes, a text field's context menu) come
// from Qt's translations of that language where the system has them.
//
// A translation file of the game's is read whole and checked (qm_check.h) before the
// translator sees it, and the translator reads that checked copy: a file that is not a
// regular file, is too large, or is cut or corrupt is passed over like a missing one,
// so the language falls back to English, and no file can crash the translator.

#include <QByteArray>
#include <QString>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/ui_language.h"

namespace qtui {

class TranslatorLoader {
 public:
  TranslatorLoader() = default;
  ~TranslatorLoader();
  TranslatorLoader(const TranslatorLoader&) = delete;
  TranslatorLoader& operator=(const TranslatorLoader&) = delete;

  // Takes out what an earlier Load put in, then loads from `dir` what `desktop` asks for.
  void Load(const QString& dir, const DesktopLanguages& desktop);
  // The language the player reads: "ja" (also when the translations were not found:
  // the game's own texts), "en", or one with a file of its own ("de").
  const std::string& Language() const { return language_; }

 private:
  // One of the game's files, from its checked copy.
  bool InstallChecked(const QString& file, const QString& dir);
  // One of Qt's own, from the system's translations.
  bool Install(const QString& file, const QString& dir);
  void RemoveAll();

  struct Installed {
    QByteArray bytes;  // what the translator reads, for as long as it is installed
    std::unique_ptr<QTranslator> translator;
  };
  std::vector<Installed> installed_;
  std::string language_ = kDesignLanguage;
};

// The folder of the translations for this program file: beside the installed data
// files, else the build tree's (the program in build/app, the files in
// build/translations); empty when neither holds them.
QString FindTranslationsDir();

// The desktop's languages from this process's environment.
DesktopLanguages DesktopLanguagesOfThisProcess();

}  // namespace qtui
