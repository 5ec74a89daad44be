/*
 * Turns I/O codes and file names into the messages the platform's exceptions carry; EInOutError
 * picks its message by code through IoErrorOf, the other classes have one fixed identifier each.
 */
#include "platform/errors.h"

namespace plat {

Message IoErrorOf(int code, const std::string& file) {
  const auto with_file = [&file](MessageId id) { return Message{id, {file}}; };
  const auto with_code = [&file, code](MessageId id) {
    return Message{id, {file, std::to_string(code)}};
  };
  switch (code) {
    case 2:
      return with_file(MessageId::kFileNotFound);
    case 3:
      return with_file(MessageId::kInvalidFileName);
    case 4:
      return with_file(MessageId::kTooManyOpenFiles);
    case 5:
      return with_file(MessageId::kAccessDenied);
    case 31:
      return with_code(MessageId::kSystemFailure);
    case 32:
      return with_code(MessageId::kFileInUse);
    case 100:
      return with_file(MessageId::kReadPastEnd);
    case 101:
      return with_file(MessageId::kDiskFull);
    case 106:
      return with_file(MessageId::kNotANumber);
    default:
      // An untabled code keeps its number in the message: 103 on "a.dat" gives the arguments
      // "a.dat" and "103".
      return with_code(MessageId::kIoError);
  }
}

// The text is fixed here, so ReplaceFileContents names the file by throwing a new error with the
// same ErrorCode.
EInOutError::EInOutError(int code, const std::string& file)
    : Exception(IoErrorOf(code, file)), ErrorCode(code) {}
// Plain Message would find the inherited method Exception::Message, hence the plat:: here and
// below.
EFOpenError::EFOpenError(const std::string& file_name)
    : Exception(plat::Message{MessageId::kFileCannotOpen, {file_name}}) {}
EInvalidGraphic::EInvalidGraphic(const std::string& file_name)
    : Exception(plat::Message{MessageId::kInvalidBitmap, {file_name}}) {}
EReadError::EReadError(const std::string& file_name)
    : Exception(plat::Message{MessageId::kStreamRead, {file_name}}) {}

}  // namespace plat
