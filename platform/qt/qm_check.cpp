#include "platform/qt/qm_check.h"

#include <array>
#include <vector>

namespace qtui {

namespace {

constexpr std::array<std::uint8_t, 16> kMagic = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                                 0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
// The sections' tags.
constexpr std::uint8_t kContexts = 0x2f;
constexpr std::uint8_t kHashes = 0x42;
constexpr std::uint8_t kMessages = 0x69;
constexpr std::uint8_t kNumerusRules = 0x88;
constexpr std::uint8_t kDependencies = 0x96;
constexpr std::uint8_t kLanguage = 0xa7;
// A message's items.
constexpr std::uint8_t kEnd = 1;
constexpr std::uint8_t kObsolete1 = 5;  // four bytes the translator steps over
constexpr std::uint8_t kTranslation = 3;
constexpr std::uint8_t kSourceText = 6;
constexpr std::uint8_t kContext = 7;
constexpr std::uint8_t kComment = 8;
// The plural rules are a few bytes of code; the translator checks them itself.
constexpr std::size_t kMostNumerusRules = 256;

struct Section {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  bool present = false;
};

std::uint32_t Read32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

std::uint16_t Read16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

// Walks the message at `at` item by item as the translator does, to its end or to the
// first item at which the translator stops reading; `known_good[i]` marks positions
// already walked to such an end, so that every position is walked once.
bool MessageFits(const Section& messages, std::size_t at, std::vector<bool>& known_good) {
  std::vector<std::size_t> walked;
  std::size_t p = at;
  bool fits = true;
  for (;;) {
    if (p >= messages.size) break;  // the translator reads no tag there: it stops
    if (known_good[p]) break;
    walked.push_back(p);
    const std::uint8_t tag = messages.data[p++];
    if (tag == kEnd) break;
    if (tag == kObsolete1) {
      if (messages.size - p < 4) fits = false;
      p += 4;
      if (!fits) break;
      continue;
    }
    if (tag != kTranslation && tag != kSourceText && tag != kContext && tag != kComment) break;
    if (messages.size - p < 4) {
      fits = false;
      break;
    }
    const std::uint32_t length = Read32(messages.data + p);
    p += 4;
    // An odd translation's length makes the translator give up on the message.
    if (tag == kTranslation && (length & 1u)) break;
    if (length > messages.size - p) {
      fits = false;
      break;
    }
    p += length;
  }
  if (fits) {
    for (const std::size_t w : walked) known_good[w] = true;
  }
  return fits;
}

bool HashesFit(const Section& hashes, const Section& messages) {
  if (hashes.size % 8 != 0) return false;
  std::vector<bool> known_good(messages.size, false);
  for (std::size_t i = 0; i < hashes.size; i += 8) {
    const std::uint32_t offset = Read32(hashes.data + i + 4);
    if (offset > messages.size) return false;
    if (!MessageFits(messages, offset, known_good)) return false;
  }
  return true;
}

// The context table: its size, then that many offsets into the lists of context names
// that follow it, each list a run of (length, name) ended by a length of 0.
bool ContextsFit(const Section& contexts) {
  if (contexts.size < 2) return false;
  const std::size_t slots = Read16(contexts.data);
  if (slots == 0) return false;  // the translator divides by it
  const std::size_t lists = 2 + 2 * slots;
  if (lists > contexts.size) return false;
  std::vector<bool> known_good(contexts.size, false);
  for (std::size_t slot = 0; slot < slots; ++slot) {
    const std::size_t offset = Read16(contexts.data + 2 + 2 * slot);
    if (offset == 0) continue;
    std::vector<std::size_t> walked;
    std::size_t p = lists + 2 * offset;
    for (;;) {
      if (p >= contexts.size) return false;
      if (known_good[p]) break;
      walked.push_back(p);
      const std::size_t length = contexts.data[p++];
      if (length == 0) break;
      if (length > contexts.size - p) return false;
      p += length;
    }
    for (const std::size_t w : walked) known_good[w] = true;
  }
  return true;
}

}  // namespace

bool IsReadableQm(const std::uint8_t* data, std::size_t size) {
  if (!data || size < kMagic.size() || size > kMostQmBytes) return false;
  for (std::size_t i = 0; i < kMagic.size(); ++i) {
    if (data[i] != kMagic[i]) return false;
  }
  Section contexts, hashes, messages, numerus, language;
  std::size_t p = kMagic.size();
  while (p < size) {
    // A section is a tag, a 32-bit length and that many bytes: all of it within the file.
    if (size - p < 5) return false;
    const std::uint8_t tag = data[p];
    const std::uint32_t length = Read32(data + p + 1);
    p += 5;
    if (tag == 0 || length == 0 || length > size - p) return false;
    Section* section = nullptr;
    switch (tag) {
      case kContexts:
        section = &contexts;
        break;
      case kHashes:
        section = &hashes;
        break;
      case kMessages:
        section = &messages;
        break;
      case kNumerusRules:
        section = &numerus;
        break;
      case kLanguage:
        section = &language;
        break;
      case kDependencies:  // other files to load: the game's own never name any
      default:
        return false;
    }
    if (section->present) return false;
    *section = Section{data + p, length, true};
    p += length;
  }
  if (!hashes.present || !messages.present) return false;
  if (numerus.present && numerus.size > kMostNumerusRules) return false;
  if (contexts.present && !ContextsFit(contexts)) return false;
  return HashesFit(hashes, messages);
}

}  // namespace qtui
