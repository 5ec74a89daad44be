#pragma once
// The game's texts as the player reads them. The game hands the real backend its texts
// in the design's own words: the Japanese captions of its forms, marked where the game
// writes them (platform/caption.h), and its messages, each an identifier and its
// arguments (platform/messages.h), whose rows are marked in platform/message_table.h.
// They meet Qt's translation system here, at the edge, so that the game and the headless
// backend keep them exactly as designed.
//
// Texts written in this folder are written in English and go through
// QCoreApplication::translate as usual; see platform/qt/translations/README.md.

#include <QString>
#include <string>

#include "platform/messages.h"

namespace qtui {

// A caption, looked up with its form's name as the context ("Form1", "AboutBox"); one
// without a translation (MAXBET, SCORE) is shown as it stands.
QString ShownCaption(const std::string& form_name, const std::string& caption);

// The error box's text: the message's row translated, its arguments filled in, and the
// box's final ".".
QString ShownMessage(const plat::Message& message);

}  // namespace qtui
