#include "platform/errors.h"

namespace plat {

namespace {
std::string Format(const char* pattern, const std::string& value) {
  std::string text = pattern;
  const auto at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, value);
  return text;
}
}  // namespace

EFOpenError::EFOpenError(const std::string& file_name)
    : Exception(Format(kFileOpenMessage, file_name)) {}
EInvalidGraphic::EInvalidGraphic() : Exception(kInvalidGraphicMessage) {}
EReadError::EReadError() : Exception(kStreamReadMessage) {}

}  // namespace plat
