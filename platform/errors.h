#pragma once
// The platform's failures are exceptions that carry a message (messages.h): its
// identifier and its arguments, for the error box; what() gives its text in the design's
// own words (UTF-8). Whatever leaves an event handler reaches the error box, which shows
// the message followed by ".".

#include <stdexcept>
#include <string>

#include "platform/message_ids.h"

namespace plat {

class Exception : public std::runtime_error {
 public:
  explicit Exception(plat::Message message)
      : std::runtime_error(message.Text()), message_(std::move(message)) {}
  const std::string Message() const { return what(); }
  // The message as the error box is to show it.
  const plat::Message& Shown() const { return message_; }

 private:
  plat::Message message_;
};

// A file step failed; ErrorCode is the run-time library's I/O code (2, 3, 4, 5, 100,
// 101, ... see untyped_file.h), the message the one tabled for it, naming `file` (the
// name the caller gave the file).
class EInOutError : public Exception {
 public:
  EInOutError(int code, const std::string& file);
  int ErrorCode;
};

// A file stream could not be opened: "ﾌｧｲﾙ %1 は開けません" with the file's name.
class EFOpenError : public Exception {
 public:
  explicit EFOpenError(const std::string& file_name);
};

// The file opened but is not a picture the loader understands; `file_name` is empty for
// a picture decoded from memory.
class EInvalidGraphic : public Exception {
 public:
  explicit EInvalidGraphic(const std::string& file_name = {});
};

// The stream ended before the picture did.
class EReadError : public Exception {
 public:
  explicit EReadError(const std::string& file_name = {});
};

// The message of I/O code `code` on `file`.
plat::Message IoErrorOf(int code, const std::string& file);

}  // namespace plat
