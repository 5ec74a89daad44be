// Feeds arbitrary bytes to the check of a translation file. A file the check passes is
// given to the toolkit's translator as the game gives it (from memory), which is then
// asked for every message the file itself names, in each of its plural forms: nothing
// may crash or read out of bounds.

#include <QByteArray>
#include <QString>
#include <QTranslator>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/qt/qm_check.h"

namespace {

std::uint32_t Read32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

// The section with `tag` (the check has passed the file, so every length fits).
bool FindSection(const std::uint8_t* data, std::size_t size, std::uint8_t tag,
                 const std::uint8_t** section, std::size_t* length) {
  for (std::size_t p = 16; p + 5 <= size;) {
    const std::uint32_t n = Read32(data + p + 1);
    if (data[p] == tag) {
      *section = data + p + 5;
      *length = n;
      return true;
    }
    p += 5 + n;
  }
  return false;
}

// Asks the translator for the message at `at`, by the texts it names itself.
void AskFor(const QTranslator& translator, const std::uint8_t* messages, std::size_t size,
            std::size_t at) {
  std::string texts[3];  // source text, context, comment
  for (std::size_t p = at; p < size;) {
    const std::uint8_t tag = messages[p++];
    if (tag == 5) {  // four bytes stepped over
      p += 4;
      continue;
    }
    if (tag != 3 && tag != 6 && tag != 7 && tag != 8) break;
    if (size - p < 4) break;
    const std::uint32_t n = Read32(messages + p);
    p += 4;
    if (tag == 3 && (n & 1u)) break;
    if (n > size - p) break;
    if (tag != 3) texts[tag - 6].assign(reinterpret_cast<const char*>(messages + p), n);
    p += n;
  }
  for (const int n : {-1, 0, 1, 2, 5, 21}) {
    (void)translator.translate(texts[1].c_str(), texts[0].c_str(), texts[2].c_str(), n);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!qtui::IsReadableQm(data, size)) return 0;
  // The translator reads this copy for as long as it lives, as the game's loader keeps it.
  const QByteArray copy(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QTranslator translator;
  if (!translator.load(reinterpret_cast<const uchar*>(copy.constData()),
                       static_cast<int>(copy.size()))) {
    return 0;
  }
  (void)translator.translate("GameAccessibility", "cherry");
  (void)translator.translate("HelpWindow", "x", nullptr, 3);
  const std::uint8_t* hashes = nullptr;
  const std::uint8_t* messages = nullptr;
  std::size_t hashes_size = 0;
  std::size_t messages_size = 0;
  if (!FindSection(data, size, 0x42, &hashes, &hashes_size) ||
      !FindSection(data, size, 0x69, &messages, &messages_size)) {
    return 0;
  }
  for (std::size_t i = 0; i + 8 <= hashes_size; i += 8) {
    AskFor(translator, messages, messages_size, Read32(hashes + i + 4));
  }
  return 0;
}
