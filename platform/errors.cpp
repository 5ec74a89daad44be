#include "platform/errors.h"

namespace plat {

namespace {
std::string Format(const char* pattern, const std::string& value) {
  const std::string text = pattern;
  const auto at = text.find("%s");
  if (at == std::string::npos) return text;
  return text.substr(0, at) + value + text.substr(at + 2);
}
}  // namespace

EFOpenError::EFOpenError(const std::string& file_name)
    : Exception(Format(kFileOpenMessage, file_name)) {}
EInvalidGraphic::EInvalidGraphic() : Exception(kInvalidGraphicMessage) {}
EReadError::EReadError() : Exception(kStreamReadMessage) {}

}  // namespace plat
