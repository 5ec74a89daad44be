/*
 * Ties the backend, the dispatcher and the main form together: exceptions handed to the
 * dispatcher's handler end in the error box, captioned with a title worked out from the program
 * path on each call.
 */
#include "platform/application.h"

#include <cctype>

#include "platform/controls.h"
#include "platform/errors.h"

namespace plat {

std::string ApplicationTitle(const std::string& program_path) {
  const auto slash = program_path.find_last_of('/');
  std::string name = slash == std::string::npos ? program_path : program_path.substr(slash + 1);
  const auto dot = name.find('.');
  if (dot != std::string::npos) name.resize(dot);
  for (std::size_t i = 1; i < name.size(); ++i) {
    // tolower is undefined for negative values other than EOF, which a plain char above 127 can
    // be.
    name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
  }
  return name;
}

TApplication::TApplication(Backend& backend) : backend_(backend), dispatcher_(backend) {
  // The handler keeps `this`, so this object must stay at its address while events are dispatched.
  dispatcher_.SetExceptionHandler([this](const std::exception& e) { ShowException(e); });
  backend_.Attach(*this);
}

std::string TApplication::Title() const {
  return ApplicationTitle(backend_.ProgramPath());
}

bool TApplication::HelpCommand(int command, int data) {
  if (HelpFile.empty()) return false;
  return backend_.ShowHelp(backend_.ResolvePath(HelpFile), HelpTitle, command, data);
}

void TApplication::ShowException(const std::exception& e) {
  if (const auto* ours = dynamic_cast<const Exception*>(&e)) {
    ShowMessage(ours->Shown());
  } else {
    ShowMessage(Message{MessageId::kPlainText, {e.what()}});
  }
}

void TApplication::ShowMessage(const Message& message) {
  // Lasts until the box returns, also when it leaves by an exception.
  Dispatcher::ModalScope modal(dispatcher_);
  backend_.ShowErrorBox(Title(), message);
}

void TApplication::Run() {
  if (MainForm) backend_.RunMessageLoop(*MainForm);
}

}  // namespace plat
