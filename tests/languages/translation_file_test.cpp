// A translation file that cannot be read, or is cut or corrupt, is passed over like a
// missing one (the language falls back to English) and crashes nothing, not even when
// every text of the game is then asked for: files broken in the ways a disk, a copy or
// a hand break them, and a few hundred mutations of the German file.
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/qt/translator_loader.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::string;

Bytes Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void Write(const fs::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Every (context, source text) of the game's translations.
std::vector<std::pair<QByteArray, QByteArray>> GameTexts() {
  QFile ts(QStringLiteral(ZANDORIK_SOURCE_DIR "/platform/qt/translations/zandorik_de.ts"));
  EXPECT_TRUE(ts.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&ts);
  std::vector<std::pair<QByteArray, QByteArray>> texts;
  QByteArray context;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("name")) context = xml.readElementText().toUtf8();
    if (xml.name() == QLatin1String("source"))
      texts.emplace_back(context, xml.readElementText().toUtf8());
  }
  EXPECT_GT(texts.size(), 50u);
  return texts;
}

class TranslationFile : public ::testing::Test {
 protected:
  TranslationFile() {
    dir_ = fs::temp_directory_path() / ("zandorik-qm-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::copy_file(ZANDORIK_QM_DIR "/zandorik_en.qm", dir_ / "zandorik_en.qm");
    german_ = Read(ZANDORIK_QM_DIR "/zandorik_de.qm");
  }
  ~TranslationFile() override { fs::remove_all(dir_); }

  // The language a German desktop gets with `make` having put zandorik_de.qm in place;
  // every text of the game is asked for meanwhile.
  std::string GermanDesktopGets(const std::function<void(const fs::path&)>& make) {
    const fs::path de = dir_ / "zandorik_de.qm";
    fs::remove_all(de);
    make(de);
    qtui::TranslatorLoader loader;
    loader.Load(QString::fromStdString(dir_.string()),
                qtui::DesktopLanguages{.c_locale = false, .wanted = {"de"}});
    for (const auto& [context, source] : texts_) {
      (void)QCoreApplication::translate(context.constData(), source.constData());
      (void)QCoreApplication::translate(context.constData(), source.constData(), nullptr, 3);
    }
    return loader.Language();
  }

  fs::path dir_;
  Bytes german_;
  std::vector<std::pair<QByteArray, QByteArray>> texts_ = GameTexts();
};

// Offsets in the German file: its sections are Language, Hashes, Messages, NumerusRules.
std::size_t SectionAt(const Bytes& qm, unsigned char tag) {
  for (std::size_t p = 16; p + 5 <= qm.size();) {
    const auto u = [&](std::size_t i) { return static_cast<unsigned char>(qm[i]); };
    const std::size_t n = (u(p + 1) << 24) | (u(p + 2) << 16) | (u(p + 3) << 8) | u(p + 4);
    if (u(p) == tag) return p;
    p += 5 + n;
  }
  ADD_FAILURE() << "no section " << int(tag);
  return 0;
}

Bytes Be32(std::uint32_t v) {
  return Bytes{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
               static_cast<char>(v)};
}

TEST_F(TranslationFile, ABrokenFileFallsBackToEnglish) {
  const Bytes& de = german_;
  const std::size_t hashes = SectionAt(de, 0x42);
  const std::size_t messages = SectionAt(de, 0x69);
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* language;
  };
  const Case cases[] = {
      {"the German file", [&](const fs::path& p) { Write(p, de); }, "de"},
      {"none", [](const fs::path&) {}, "en"},
      {"empty", [](const fs::path& p) { Write(p, ""); }, "en"},
      {"random bytes", [](const fs::path& p) { Write(p, Bytes(4000, '\x5a')); }, "en"},
      {"cut in half", [&](const fs::path& p) { Write(p, de.substr(0, de.size() / 2)); }, "en"},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "en"},
      {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "en"},
      {"2 GB, sparse",
       [](const fs::path& p) {
         Write(p, "");
         fs::resize_file(p, 2ULL << 30);
       },
       "en"},
      {"a section longer than the file",
       [&](const fs::path& p) { Write(p, Bytes(de).replace(messages + 1, 4, Be32(0x7fffffff))); },
       "en"},
      {"a hash pointing past the messages",
       [&](const fs::path& p) { Write(p, Bytes(de).replace(hashes + 5 + 4, 4, Be32(0x00ffffff))); },
       "en"},
      {"a translation running past the messages",
       [&](const fs::path& p) {
         // The first message begins with its translation: tag 3, then its length.
         Bytes b(de);
         ASSERT_EQ(b[messages + 5], '\x03');
         Write(p, b.replace(messages + 6, 4, Be32(0x7ffffffe)));
       },
       "en"},
      {"an item stepped over, then a source text running past the messages",
       [&](const fs::path& p) {
         Write(p,
               Bytes(de).replace(messages + 5, 10, Bytes("\x05\0\0\0\0\x06\x7f\xff\xff\xff", 10)));
       },
       "en"},
      {"a context table of no size",
       [&](const fs::path& p) { Write(p, de + Bytes("\x2f\0\0\0\x02\0\0", 7)); }, "en"},
      {"a file naming another to load",
       [&](const fs::path& p) { Write(p, de + Bytes("\x96\0\0\0\x04\0x\0y", 9)); }, "en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(GermanDesktopGets(c.make), c.language);
  }
}

TEST_F(TranslationFile, MutatedFilesCrashNothing) {
  std::mt19937 random(31);
  int german = 0;
  for (int i = 0; i < 400; ++i) {
    Bytes b = german_;
    const int changes = 1 + static_cast<int>(random() % 8);
    for (int k = 0; k < changes; ++k) b[random() % b.size()] = static_cast<char>(random());
    const std::string got = GermanDesktopGets([&](const fs::path& p) { Write(p, b); });
    ASSERT_TRUE(got == "de" || got == "en") << got;
    german += got == "de";
  }
  // Most changes fall into a text, which the file may hold: it still reads.
  EXPECT_GT(german, 0);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // the translators go into an application
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
