#include "platform/qt/help_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <string_view>
#include <vector>

#include "platform/file_descriptor.h"

namespace qtui {

namespace {

constexpr std::array<std::string_view, 15> kEmptyElements = {
    "area", "base", "br",    "col",    "embed", "hr",  "img",     "input",
    "link", "meta", "param", "source", "track", "wbr", "basefont"};
// Ended by the next element of their kind (or their container's end), so never nested in
// themselves by the parser.
constexpr std::array<std::string_view, 11> kSelfEndingElements = {
    "p", "li", "dt", "dd", "tr", "td", "th", "option", "thead", "tbody", "tfoot"};

template <std::size_t N>
bool IsOneOf(const std::string& name, const std::array<std::string_view, N>& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

HtmlShape MeasureHtml(const std::string& html) {
  HtmlShape shape;
  std::vector<std::string> open;
  const std::size_t n = html.size();
  std::size_t i = 0;
  while ((i = html.find('<', i)) != std::string::npos) {
    if (html.compare(i, 4, "<!--") == 0) {
      const std::size_t end = html.find("-->", i + 4);
      if (end == std::string::npos) break;
      i = end + 3;
      continue;
    }
    std::size_t j = i + 1;
    const bool closing = j < n && html[j] == '/';
    if (closing) ++j;
    std::string name;
    while (j < n && std::isalnum(static_cast<unsigned char>(html[j]))) {
      name += static_cast<char>(std::tolower(static_cast<unsigned char>(html[j])));
      ++j;
    }
    const std::size_t end = html.find('>', j);
    if (name.empty()) {  // text, a declaration or a processing instruction
      i = j;
      continue;
    }
    const bool self_closed = end != std::string::npos && end > j && html[end - 1] == '/';
    i = end == std::string::npos ? n : end + 1;
    if (closing) {
      const auto match = std::find(open.rbegin(), open.rend(), name);
      if (match != open.rend()) open.erase(std::next(match).base(), open.end());
      continue;
    }
    ++shape.elements;
    if (self_closed || IsOneOf(name, kEmptyElements) || IsOneOf(name, kSelfEndingElements)) {
      continue;
    }
    open.push_back(std::move(name));
    shape.deepest = std::max(shape.deepest, static_cast<int>(open.size()));
  }
  return shape;
}

HelpFileRead ReadHelpFile(const std::string& path) {
  HelpFileRead read;
  const plat::FileDescriptor file(
      ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.IsOpen()) return read;
  const int fd = file.get();
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return read;
  if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > kMostHelpBytes) {
    read.outcome = HelpFileRead::Outcome::kTooLarge;
    return read;
  }
  // At most one byte more than the limit, in case the file grows while it is read.
  std::string bytes(kMostHelpBytes + 1, '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return read;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > kMostHelpBytes) {
    read.outcome = HelpFileRead::Outcome::kTooLarge;
    return read;
  }
  bytes.resize(got);
  const HtmlShape shape = MeasureHtml(bytes);
  if (shape.deepest > kMostHelpNesting || shape.elements > kMostHelpElements) {
    read.outcome = HelpFileRead::Outcome::kTooComplex;
    return read;
  }
  read.outcome = HelpFileRead::Outcome::kRead;
  read.html = std::move(bytes);
  return read;
}

}  // namespace qtui
