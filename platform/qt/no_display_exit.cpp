/*
 * Swaps in a message handler that stores messages in a list, then puts the former handler back and
 * replays the list through it in order. The list and the former handler are file-wide, so only one
 * object may live at a time: a second would overwrite both.
 */
#include "platform/qt/no_display_exit.h"

#include <unistd.h>

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace qtui {

namespace {

// The strings are copied because the pointers in Qt's context are only good during the handler's
// call.
struct HeldMessage {
  QtMsgType type;
  std::string category, file, function;
  int line;
  QString text;
};

QtMessageHandler previous_handler = nullptr;
std::vector<HeldMessage>* held = nullptr;

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // Written whole in one call, then out without aborting: no core file.
    const std::string line = std::string(kNoDisplayMessage) + "\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
    ::_exit(1);
  }
  held->push_back({type, context.category ? context.category : "", context.file ? context.file : "",
                   context.function ? context.function : "", context.line, text});
}

}  // namespace

NoDisplayExit::NoDisplayExit() {
  held = new std::vector<HeldMessage>;
  previous_handler = qInstallMessageHandler(Hold);
}

NoDisplayExit::~NoDisplayExit() {
  // Restored before the replay, so that a message logged during it does not reach Hold, whose list
  // pointer is null by then.
  qInstallMessageHandler(previous_handler);
  std::vector<HeldMessage>* messages = held;
  held = nullptr;
  for (const HeldMessage& m : *messages) {
    const QMessageLogContext context(m.file.c_str(), m.line, m.function.c_str(),
                                     m.category.c_str());
    if (previous_handler) {
      previous_handler(m.type, context, m.text);
    } else {
      std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(m.type, context, m.text)));
    }
  }
  delete messages;
}

}  // namespace qtui
