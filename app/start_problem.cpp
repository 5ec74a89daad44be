/*
 * Splits the launcher's line into a word and a path, and turns a known word into an error box
 * message.
 */
#include "app/start_problem.h"

#include "app/program.h"
#include "platform/message_ids.h"

std::optional<plat::Message> StartProblemMessage(const std::string& told) {
  // Only the first space splits, so "folder /a b" keeps "/a b" whole as the path.
  const auto space = told.find(' ');
  const std::string word = told.substr(0, space);
  const std::string folder = space == std::string::npos ? std::string() : told.substr(space + 1);
  if (word == "home") return plat::Message{plat::MessageId::kNoHomeFolder, {}};
  // Tested after "home", which needs no path; the words below do.
  if (folder.empty()) return std::nullopt;
  if (word == "folder") return plat::Message{plat::MessageId::kGameFolderNotMade, {folder}};
  if (word == "files") return plat::Message{plat::MessageId::kNoFilesInGameFolder, {folder}};
  return std::nullopt;
}

void ShowStartProblem(Program& program, const std::string& told) {
  if (const auto message = StartProblemMessage(told)) program.Application.ShowMessage(*message);
}
