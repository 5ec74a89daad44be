#pragma once
// The help file as the game's own text and nothing more. The toolkit's rich text would
// load what the file names (pictures, style sheets, from any path: a named pipe blocks
// the game for good, /dev/zero fills the memory), open any file a link names in the help
// window, and hand any other link to the desktop; and the layout of tables nested in
// tables, or of paddings of millions of pixels, takes time no help file needs.
//
//  - HelpDocument loads nothing: a picture is an empty one, a style sheet is empty.
//  - KeepHelpLinksInside: a link to a place in the help file moves there; an http or
//    https link goes to the desktop's web browser when the player clicks it; any other
//    link (a file, mail, a script, another name) opens nothing.
//  - HelpLaysOutAtOnce: whether the parsed document promises a layout of a moment.

#include <QString>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

class QTextBrowser;

namespace qtui {

// Tables nested in tables, and the widest border, padding or spacing in pixels, that
// the help window lays out. The game's help file has tables one deep with paddings of a
// few pixels; at the limits a file is laid out within some milliseconds.
inline constexpr int kMostHelpTableNesting = 8;
inline constexpr int kMostHelpTableCells = 4096;
inline constexpr double kMostHelpSpacing = 1000.0;

class HelpDocument : public QTextDocument {
 public:
  explicit HelpDocument(QObject* parent = nullptr) : QTextDocument(parent) {}

 protected:
  QVariant loadResource(int type, const QUrl& name) override;
};

void KeepHelpLinksInside(QTextBrowser& browser);

// `html` as the help window would show it: its tables nested no deeper than
// kMostHelpTableNesting, with no more than kMostHelpTableCells cells in all, and no
// border, padding, margin or spacing wider than kMostHelpSpacing.
bool HelpLaysOutAtOnce(const QString& html);

}  // namespace qtui
