#include "platform/qt/translator_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <cstdlib>

// Set by the build from the install layout (packaging/CMakeLists.txt).
#ifndef ZANDORIK_PROGRAM_TO_DATA
#define ZANDORIK_PROGRAM_TO_DATA "../../share/zandorik"
#endif

namespace qtui {

namespace {

QString QmName(const std::string& language) {
  return QStringLiteral("zandorik_%1.qm").arg(QString::fromStdString(language));
}

}  // namespace

TranslatorLoader::~TranslatorLoader() {
  RemoveAll();
}

void TranslatorLoader::RemoveAll() {
  for (auto& translator : installed_) QCoreApplication::removeTranslator(translator.get());
  installed_.clear();
}

bool TranslatorLoader::Install(const QString& file, const QString& dir) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file, dir)) return false;
  QCoreApplication::installTranslator(translator.get());
  installed_.push_back(std::move(translator));
  return true;
}

void TranslatorLoader::Load(const QString& dir, const DesktopLanguages& desktop) {
  RemoveAll();
  const std::string wanted = ChooseLanguage(desktop, [&dir](const std::string& language) {
    return !dir.isEmpty() && QFileInfo::exists(QDir(dir).filePath(QmName(language)));
  });
  language_ = kDesignLanguage;
  if (dir.isEmpty()) return;
  // The last one installed is asked first: the fallback goes in beneath.
  if (wanted != kDesignLanguage && wanted != kFallbackLanguage &&
      !Install(QmName(kFallbackLanguage), dir)) {
    return;
  }
  if (!Install(QmName(wanted), dir)) {
    RemoveAll();
    return;
  }
  language_ = wanted;
  const QString qt_dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  Install(QStringLiteral("qtbase_%1").arg(QString::fromStdString(language_)), qt_dir);
}

QString FindTranslationsDir() {
  const QDir program = QDir(QCoreApplication::applicationDirPath());
  // Installed: the data folder as the install layout places it from the program's folder
  // (share/zandorik from libexec/zandorik, share/games/zandorik from lib/games/zandorik).
  // In the build tree: build/translations beside build/app.
  for (const char* relative : {ZANDORIK_PROGRAM_TO_DATA "/translations", "../translations"}) {
    const QString dir = QDir::cleanPath(program.filePath(QString::fromUtf8(relative)));
    if (QFileInfo::exists(QDir(dir).filePath(QmName(kFallbackLanguage)))) return dir;
  }
  return QString();
}

DesktopLanguages DesktopLanguagesOfThisProcess() {
  return ReadDesktopLanguages([](const char* name) { return std::getenv(name); });
}

}  // namespace qtui
