#pragma once
// The platform's failures are exceptions that carry the old platform's message, in its
// own words (UTF-8). Whatever leaves an event handler reaches the error box, which shows
// the message followed by ".".

#include <stdexcept>
#include <string>

namespace plat {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  const std::string Message() const { return what(); }
};

// A file step failed; ErrorCode is the run-time library's I/O code (2, 3, 4, 5, 100,
// 101, ... see untyped_file.h) and the message is the one tabled for it.
class EInOutError : public Exception {
 public:
  EInOutError(int code, const std::string& message) : Exception(message), ErrorCode(code) {}
  int ErrorCode;
};

// A file stream could not be opened: "ﾌｧｲﾙ %s は開けません" with the file's name.
class EFOpenError : public Exception {
 public:
  explicit EFOpenError(const std::string& file_name);
};

// The file opened but is not a picture the loader understands.
class EInvalidGraphic : public Exception {
 public:
  EInvalidGraphic();
};

// The stream ended before the picture did.
class EReadError : public Exception {
 public:
  EReadError();
};

inline constexpr const char* kFileOpenMessage = "ﾌｧｲﾙ %s は開けません";
inline constexpr const char* kInvalidGraphicMessage = "ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です";
inline constexpr const char* kStreamReadMessage = "ｽﾄﾘｰﾑからの読み込みｴﾗｰ";

}  // namespace plat
