#pragma once
// A message is what the error box shows: an identifier and its arguments, carried from
// where the message is raised to the window that shows it. Its text is the row of
// message_table.h: the design's Japanese with the arguments filled in (what the
// headless backend records and what() gives); the real backend translates the row's text
// and fills in the same arguments, so nothing is ever recognised from a finished string.

#include <span>
#include <string>
#include <vector>

namespace plat {

// The rows' identifiers (message_ids.h names them: the real backend's files need only
// the rows, and lupdate reads the table itself, never through an include of theirs).
enum class MessageId : int;

// One row of message_table.h.
struct MessageRow {
  MessageId id;
  int arguments;        // how many it carries: %1 ... %arguments
  const char* context;  // the translations' context
  const char* source;   // the design's Japanese, with %1, %2 ... for the arguments
  const char* name;     // the identifier, as the translations tell the rows apart
};

std::span<const MessageRow> MessageRows();
const MessageRow& RowOf(MessageId id);

struct Message {
  MessageId id;
  std::vector<std::string> arguments;  // %1, %2, ...; as many as the row says

  // The design's words: the row's Japanese with the arguments filled in.
  std::string Text() const;
};

// `pattern` with %1 ... %9 replaced by the arguments, in one pass (an argument that holds
// "%2" stays as it is); a number without an argument stays as written.
std::string FillIn(const std::string& pattern, const std::vector<std::string>& arguments);

// The error box's own rule: the message followed by ".", unless it ends with one.
std::string WithFinalPeriod(std::string text);

}  // namespace plat
