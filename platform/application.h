#pragma once
// The application object: it creates the program's windows, runs the message loop,
// holds the help file name and issues help commands, and shows the error box for
// whatever leaves an event handler.

#include <exception>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/dispatcher.h"
#include "platform/messages.h"

namespace plat {

class TForm;

// Help commands the game can issue.
inline constexpr int HELP_CONTENTS = 3;

class TApplication {
 public:
  explicit TApplication(Backend& backend);

  Backend& Platform() const { return backend_; }
  Dispatcher& Events() { return dispatcher_; }

  // The first form created becomes the main window: closing it ends the program.
  TForm* MainForm = nullptr;
  std::string HelpFile;
  // The help window's title, in the design's words: the caption of the menu item that
  // opens it, which the real backend shows in the player's language as it does the item.
  std::string HelpTitle;

  // The program file's name without its directory, cut at its first period, first
  // letter unchanged and the rest in lower case ("ZANDORIK.exe" -> "Zandorik").
  std::string Title() const;

  // Hands the help file, a command and its data to the help window.
  bool HelpCommand(int command, int data);

  // The error box: the exception's message followed by ".", captioned with Title(). A
  // platform exception's message goes by its identifier (messages.h); any other is shown
  // as its what() says.
  void ShowException(const std::exception& e);
  void ShowMessage(const Message& message);

  // Runs a creation handler the way the platform runs it: an exception that leaves it
  // goes to the error box and window creation goes on.
  void RunCreationHandler(const TNotifyEvent& handler) { dispatcher_.Run(handler); }

  // Shows the main window and dispatches events until it closes.
  void Run();

 private:
  Backend& backend_;
  Dispatcher dispatcher_;
};

// The title rule on its own, for a program path.
std::string ApplicationTitle(const std::string& program_path);

}  // namespace plat
