#pragma once
// The program's own help window: a browser for the help file (HTML), opened beside the
// game window (or, where the screen has no room beside it, over the game window but
// below its menu bar), within the part of the screen windows may use (window_placement.h),
// at the file's start, and reused for every later help command. It
// belongs to the game window (the desktop keeps it with it), is not modal, stays usable
// while the game is busy, as a separate help viewer would, and Escape closes it. A
// missing file, or one too large or too intricate for a help file, is reported in the
// window itself.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>

class QKeyEvent;

namespace qtui {

class HelpTextView;

class HelpWindow : public QWidget {
 public:
  // `game` is the game window, which the help window belongs to.
  explicit HelpWindow(QWidget* game);

  // Shows the file at `path` (the bytes the file system knows it by) at the first of
  // `sections` (anchors named by language: "ja", "en") that it has, else from its start;
  // placed by the game window whenever it opens. The game window's menu bar ends
  // `menu_bottom` pixels below the top of its client area. A file a help file cannot be
  // (help_file_reader.h) is reported in the window like a missing one, with the reason.
  void ShowFile(const std::string& path, int menu_bottom, const QStringList& sections = {});
  // The window's title from the next ShowFile on (the menu item that opens it, as the
  // player reads it); without one, the file's name.
  void UseTitle(const QString& title);
  QString ShownText() const;
  // The text at the top of what the window shows.
  QString TopLineText() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PlaceByGame(int menu_bottom);
  // Where the anchor `name` is in the text; -1 where it has none.
  int AnchorPosition(const QString& name) const;
  // A screen reader's way in: the keyboard's caret in the text, at the place the window
  // opens at (the section's anchor, or the start), and the focus on the text.
  void PutCaretAt(int position);
  void ApplyTitle(const QString& file_name);

  HelpTextView* browser_;
  QString title_;
};

}  // namespace qtui
