#pragma once
// The game's texts as the player reads them. The game hands the real backend its texts
// in the design's own words: the Japanese captions of its menus and version box, and the
// platform's Japanese error messages. They meet Qt's translation system here, at the
// edge, so that the game and the headless backend keep them exactly as designed.
//
// A caption is looked up with its form's name as the context ("Form1", "AboutBox"); a
// caption without a translation (the window's title "Form1", MAXBET, SCORE) is shown as
// it stands. An error message is recognised by its template and its argument (the file
// name, the I/O code) and translated as a whole sentence.
//
// Texts written in this folder in English (the help window's own, and any added later)
// go through QCoreApplication::translate as usual; see platform/qt/translations/README.md.

#include <QString>
#include <string>

namespace qtui {

QString ShownCaption(const std::string& form_name, const std::string& caption);

// `text` is the error box's text: the message and the final "." the box adds.
QString ShownErrorText(const std::string& text);

// The help file's title (from its <title>) in the player's language.
QString ShownHelpTitle(const QString& title);

}  // namespace qtui
