#include "platform/messages.h"
#include "platform/message_ids.h"

#include <array>
#include <string_view>

namespace plat {

namespace {

// The table's text marker: the context and the source; the identifier is the row's own.
#define ZANDORIK_MESSAGE_TEXT(context, source, name) context, source, name

constexpr std::array kRows{
#define ZANDORIK_MESSAGE(id, arguments, text) MessageRow{MessageId::id, arguments, text},
#include "platform/message_table.h"
#undef ZANDORIK_MESSAGE
};

#undef ZANDORIK_MESSAGE_TEXT

// Each row's identifier written in its text marker is the row's own, and the rows are in
// the enumeration's order.
constexpr bool RowsAreInOrder() {
  std::size_t index = 0;
#define ZANDORIK_MESSAGE(id, arguments, text)                         \
  if (static_cast<std::size_t>(MessageId::id) != index ||             \
      std::string_view(kRows[index].name) != std::string_view(#id)) { \
    return false;                                                     \
  }                                                                   \
  ++index;
#include "platform/message_table.h"
#undef ZANDORIK_MESSAGE
  return index == kRows.size();
}
static_assert(RowsAreInOrder(), "a row's text marker names another row");

}  // namespace

std::span<const MessageRow> MessageRows() {
  return kRows;
}

const MessageRow& RowOf(MessageId id) {
  return kRows[static_cast<std::size_t>(id)];
}

std::string Message::Text() const {
  return FillIn(RowOf(id).source, arguments);
}

std::string FillIn(const std::string& pattern, const std::vector<std::string>& arguments) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (pattern[i] == '%' && next >= '1' && next <= '9' &&
        static_cast<std::size_t>(next - '1') < arguments.size()) {
      out += arguments[static_cast<std::size_t>(next - '1')];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

std::string WithFinalPeriod(std::string text) {
  // The old platform added a period unless the message ended with one already.
  if (text.empty() || text.back() != '.') text += '.';
  return text;
}

}  // namespace plat
