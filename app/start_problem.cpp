#include "app/start_problem.h"

#include <stdexcept>

#include "app/program.h"
#include "platform/start_problem_messages.h"

std::optional<std::string> StartProblemText(const std::string& told) {
  const auto space = told.find(' ');
  const std::string word = told.substr(0, space);
  const std::string folder = space == std::string::npos ? std::string() : told.substr(space + 1);
  if (word == "home") return plat::NoHomeFolderMessage();
  if (folder.empty()) return std::nullopt;
  if (word == "folder") {
    return plat::GameFolderNotMadeMessage(folder);
  }
  if (word == "files") {
    return plat::NoFilesInGameFolderMessage(folder);
  }
  return std::nullopt;
}

void ShowStartProblem(Program& program, const std::string& told) {
  if (const auto text = StartProblemText(told)) {
    program.Application.ShowException(std::runtime_error(*text));
  }
}
