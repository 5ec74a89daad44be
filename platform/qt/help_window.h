#pragma once
// The program's own help window: a browser for the help file (HTML), opened beside the
// game window at the file's start and reused for every later help command. It is not
// modal, and it stays usable while the game is busy, as a separate help viewer would.
// A missing file is reported in the window itself.

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace qtui {

class HelpWindow : public QWidget {
 public:
  HelpWindow();

  // Shows `path` from its start, placed beside `beside` when first shown.
  void ShowFile(const QString& path, const QWidget* beside);
  QString ShownText() const;

 private:
  void PlaceBeside(const QWidget* beside);

  QTextBrowser* browser_;
  bool placed_ = false;
};

}  // namespace qtui
