#include "platform/qt/help_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <string_view>
#include <vector>

#include "platform/file_descriptor.h"

namespace qtui {

namespace {

// What the help window's parser makes of an element's name, as far as nesting goes.
// Elements that hold nothing:
constexpr std::array<std::string_view, 4> kEmptyElements = {"br", "hr", "img", "meta"};
// Ended by the next of their kind when it comes right inside them:
constexpr std::array<std::string_view, 2> kNotSelfNesting = {"p", "li"};
// Elements that go only inside certain others: the parser puts one into the nearest of
// those that is open, closing whatever was opened inside it.
struct Context {
  std::string_view element;
  std::array<std::string_view, 4> inside;
};
constexpr std::array<Context, 9> kContexts = {{
    {"td", {"tr"}},
    {"th", {"tr"}},
    {"tr", {"table", "thead", "tbody", "tfoot"}},
    {"thead", {"table"}},
    {"tbody", {"table"}},
    {"tfoot", {"table"}},
    {"caption", {"table"}},
    {"dt", {"dl"}},
    {"dd", {"dt", "dl"}},
}};

template <std::size_t N>
bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
  return !name.empty() && std::find(names.begin(), names.end(), name) != names.end();
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// A name the parser reads in a way this measure does not follow (an entity in it,
// quotes around it): it may be a table, the costliest, so it counts as one.
bool IsPlainName(const std::string& name) {
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

bool CountsAsTable(const std::string& name) {
  return name == "table" || !IsPlainName(name);
}

}  // namespace

std::string DecodedHelpText(const std::string& bytes) {
  const QByteArray data = QByteArray::fromStdString(bytes);
  QStringDecoder decoder = QStringDecoder::decoderForHtml(data);
  if (!decoder.isValid()) decoder = QStringDecoder(QStringDecoder::Utf8);
  return QString(decoder.decode(data)).toStdString();
}

HtmlShape MeasureHtml(const std::string& html) {
  HtmlShape shape;
  std::vector<std::string> open;
  int tables = 0;
  const auto close_above = [&](std::size_t keep) {
    while (open.size() > keep) {
      if (CountsAsTable(open.back())) --tables;
      open.pop_back();
    }
  };
  const std::size_t n = html.size();
  std::size_t i = 0;
  // Beyond the limits the count stops: the file is refused either way, and the search
  // for an element's context stays short.
  while ((i = html.find('<', i)) != std::string::npos && shape.deepest <= kMostHelpNesting &&
         shape.tables <= kMostHelpTables) {
    if (html.compare(i, 4, "<!--") == 0) {
      const std::size_t end = html.find("-->", i + 4);
      if (end == std::string::npos) break;
      i = end + 3;
      continue;
    }
    std::size_t j = i + 1;
    while (j < n && IsSpace(html[j])) ++j;  // "< div>" is a div to the parser
    if (j < n && html[j] == '!') {          // a declaration
      i = j;
      continue;
    }
    const bool closing = j < n && html[j] == '/';
    if (closing) ++j;  // (but "</ div>" closes nothing)
    std::string name;
    while (j < n && !IsSpace(html[j]) && html[j] != '>' && html[j] != '/' && html[j] != '<' &&
           html[j] != '=') {
      const char c = html[j++];
      name += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (name.empty()) {  // text
      i = j;
      continue;
    }
    const std::size_t end = html.find('>', j);
    const std::string_view rest(html.data() + j, (end == std::string::npos ? n : end) - j);
    // "<div/>" holds nothing; a "/" that may lie inside quotes is not taken for that.
    const bool self_closed = end != std::string::npos && end > j && html[end - 1] == '/' &&
                             rest.find_first_of("\"'") == std::string_view::npos;
    i = end == std::string::npos ? n : end + 1;
    if (closing) {
      if (!IsPlainName(name)) continue;
      const auto match = std::find(open.rbegin(), open.rend(), name);
      if (match != open.rend()) close_above(static_cast<std::size_t>(open.rend() - match) - 1);
      continue;
    }
    ++shape.elements;
    if (self_closed || IsOneOf(name, kEmptyElements)) continue;
    if (IsOneOf(name, kNotSelfNesting) && !open.empty() && open.back() == name)
      close_above(open.size() - 1);
    for (const Context& context : kContexts) {
      if (context.element != name) continue;
      const auto parent = std::find_if(open.rbegin(), open.rend(), [&](const std::string& o) {
        return IsOneOf(o, context.inside);
      });
      if (parent != open.rend()) close_above(static_cast<std::size_t>(open.rend() - parent));
    }
    if (CountsAsTable(name)) ++tables;
    open.push_back(std::move(name));
    shape.deepest = std::max(shape.deepest, static_cast<int>(open.size()));
    shape.tables = std::max(shape.tables, tables);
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
  // Measured as the window reads it: a file in UTF-16, say, nests just as deep.
  const HtmlShape shape = MeasureHtml(DecodedHelpText(bytes));
  if (shape.deepest > kMostHelpNesting || shape.tables > kMostHelpTables ||
      shape.elements > kMostHelpElements) {
    read.outcome = HelpFileRead::Outcome::kTooComplex;
    return read;
  }
  read.outcome = HelpFileRead::Outcome::kRead;
  read.html = std::move(bytes);
  return read;
}

}  // namespace qtui
