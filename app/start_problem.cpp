#include "app/start_problem.h"

#include <stdexcept>

#include "app/program.h"

namespace {
// The game plays on; the second sentence says on what.
constexpr const char* kPlayingFromInstalledData = ". ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます";
}  // namespace

std::optional<std::string> StartProblemText(const std::string& told) {
  const auto space = told.find(' ');
  const std::string word = told.substr(0, space);
  const std::string folder = space == std::string::npos ? std::string() : told.substr(space + 1);
  if (word == "home")
    return std::string("ﾎｰﾑﾌｫﾙﾀﾞが設定されていません") + kPlayingFromInstalledData;
  if (folder.empty()) return std::nullopt;
  if (word == "folder") {
    return "ｹﾞｰﾑﾌｫﾙﾀﾞ " + folder + " を作れません" + kPlayingFromInstalledData;
  }
  if (word == "files") {
    return "ｹﾞｰﾑﾌｫﾙﾀﾞ " + folder + " にﾌｧｲﾙを作れません" + kPlayingFromInstalledData;
  }
  return std::nullopt;
}

void ShowStartProblem(Program& program, const std::string& told) {
  if (const auto text = StartProblemText(told)) {
    program.Application.ShowException(std::runtime_error(*text));
  }
}
