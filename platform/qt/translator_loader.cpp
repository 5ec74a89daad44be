#include "platform/qt/translator_loader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <cerrno>
#include <cstdlib>
#include <optional>

#include "platform/file_descriptor.h"
#include "platform/qt/qm_check.h"

// Set by the build from the install layout (packaging/CMakeLists.txt).
#ifndef ZANDORIK_PROGRAM_TO_DATA
#define ZANDORIK_PROGRAM_TO_DATA "../../share/zandorik"
#endif

namespace qtui {

namespace {

QString QmName(const std::string& language) {
  return QStringLiteral("zandorik_%1.qm").arg(QString::fromStdString(language));
}

// The bytes of the translation file at `path`, when it is one the translator can read:
// a regular file (opened without waiting: a named pipe there is no file), not larger
// than kMostQmBytes, that passes the check.
std::optional<QByteArray> ReadCheckedQm(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  const plat::FileDescriptor file(
      ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.IsOpen()) return std::nullopt;
  struct stat info {};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
      static_cast<unsigned long long>(info.st_size) > kMostQmBytes) {
    return std::nullopt;
  }
  // One byte more than the limit, in case the file grows while it is read.
  QByteArray bytes(static_cast<qsizetype>(kMostQmBytes + 1), '\0');
  std::size_t got = 0;
  while (got < static_cast<std::size_t>(bytes.size())) {
    const ssize_t n = ::read(file.get(), bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n < 0) return std::nullopt;
      break;
    }
    got += static_cast<std::size_t>(n);
  }
  bytes.truncate(static_cast<qsizetype>(got));
  if (!IsReadableQm(reinterpret_cast<const std::uint8_t*>(bytes.constData()), got)) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

TranslatorLoader::~TranslatorLoader() {
  RemoveAll();
}

void TranslatorLoader::RemoveAll() {
  for (auto& one : installed_) QCoreApplication::removeTranslator(one.translator.get());
  installed_.clear();
}

bool TranslatorLoader::InstallChecked(const QString& file, const QString& dir) {
  std::optional<QByteArray> bytes = ReadCheckedQm(QDir(dir).filePath(file));
  if (!bytes) return false;
  Installed one{std::move(*bytes), std::make_unique<QTranslator>()};
  if (!one.translator->load(reinterpret_cast<const uchar*>(one.bytes.constData()),
                            static_cast<int>(one.bytes.size()))) {
    return false;
  }
  QCoreApplication::installTranslator(one.translator.get());
  installed_.push_back(std::move(one));
  return true;
}

bool TranslatorLoader::Install(const QString& file, const QString& dir) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file, dir)) return false;
  QCoreApplication::installTranslator(translator.get());
  installed_.push_back(Installed{QByteArray(), std::move(translator)});
  return true;
}

void TranslatorLoader::Load(const QString& dir, const DesktopLanguages& desktop) {
  RemoveAll();
  // A file that cannot be read, or not safely, is as good as none (English, say).
  const std::string wanted = ChooseLanguage(desktop, [&dir](const std::string& language) {
    return !dir.isEmpty() && ReadCheckedQm(QDir(dir).filePath(QmName(language))).has_value();
  });
  language_ = kDesignLanguage;
  if (dir.isEmpty()) return;
  // The last one installed is asked first: the fallback goes in beneath.
  if (wanted != kDesignLanguage && wanted != kFallbackLanguage &&
      !InstallChecked(QmName(kFallbackLanguage), dir)) {
    return;
  }
  if (!InstallChecked(QmName(wanted), dir)) {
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
