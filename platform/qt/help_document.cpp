#include "platform/qt/help_document.h"

#include <QDesktopServices>
#include <QImage>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <functional>

namespace qtui {

QVariant HelpDocument::loadResource(int type, const QUrl&) {
  // Valid but empty answers: the toolkit reads a file itself when the answer is none.
  switch (type) {
    case QTextDocument::ImageResource: {
      // One transparent pixel makes a real image, where a default QImage would be null.
      QImage none(1, 1, QImage::Format_ARGB32);
      none.fill(Qt::transparent);
      return none;
    }
    case QTextDocument::StyleSheetResource:
      return QString();
    default:
      return QByteArray();
  }
}

void KeepHelpLinksInside(QTextBrowser& browser) {
  // With link opening off the browser does not navigate by itself, but still emits anchorClicked,
  // which the handler below relies on.
  browser.setOpenLinks(false);
  browser.setOpenExternalLinks(false);
  QObject::connect(&browser, &QTextBrowser::anchorClicked, &browser, [&browser](const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    // "#rules" has neither scheme nor path and scrolls; "other.html#rules" has a path, matches
    // neither branch and opens nothing.
    if (scheme.isEmpty() && url.path().isEmpty() && url.hasFragment()) {
      browser.scrollToAnchor(url.fragment());
    } else if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
      QDesktopServices::openUrl(url);  // the player clicked it: to the web browser
    }
    // Anything else names something outside the help file: nothing opens.
  });
}

namespace {

bool Narrow(double length) {
  // Both ends count as narrow, 0 and 1000; a negative length or a NaN fails the comparison and is
  // refused.
  return length >= 0 && length <= kMostHelpSpacing;
}

// Depth is passed by value, so tables side by side do not add up, while cells is a reference and
// totals the whole document.
bool FrameLaysOutAtOnce(QTextFrame& frame, int depth, int& cells) {
  const QTextFrameFormat format = frame.frameFormat();
  if (!Narrow(format.border()) || !Narrow(format.padding()) || !Narrow(format.margin()) ||
      !Narrow(format.leftMargin()) || !Narrow(format.rightMargin()) ||
      !Narrow(format.topMargin()) || !Narrow(format.bottomMargin())) {
    return false;
  }
  if (auto* table = qobject_cast<QTextTable*>(&frame)) {
    if (++depth > kMostHelpTableNesting) return false;
    const QTextTableFormat table_format = table->format();
    if (!Narrow(table_format.cellSpacing()) || !Narrow(table_format.cellPadding())) return false;
    // Counts grid places, so a cell spanning two columns counts twice. Checking the total before
    // the loops also bounds their work: 60 by 60 is 3600 and passes, a further 30 by 20 makes 4200
    // and is refused.
    cells += table->rows() * table->columns();
    if (cells > kMostHelpTableCells) return false;
    for (int r = 0; r < table->rows(); ++r) {
      for (int c = 0; c < table->columns(); ++c) {
        const QTextTableCellFormat cell = table->cellAt(r, c).format().toTableCellFormat();
        if (!Narrow(cell.leftPadding()) || !Narrow(cell.rightPadding()) ||
            !Narrow(cell.topPadding()) || !Narrow(cell.bottomPadding()) ||
            !Narrow(cell.leftBorder()) || !Narrow(cell.rightBorder()) ||
            !Narrow(cell.topBorder()) || !Narrow(cell.bottomBorder())) {
          return false;
        }
      }
    }
  }
  // Tables inside a table's cells are child frames of that table, so the recursion reaches them
  // with the raised depth.
  const QList<QTextFrame*> children = frame.childFrames();
  return std::all_of(children.begin(), children.end(),
                     [&](QTextFrame* child) { return FrameLaysOutAtOnce(*child, depth, cells); });
}

}  // namespace

bool HelpLaysOutAtOnce(const QString& html) {
  HelpDocument parsed;  // parsed, never laid out
  parsed.setHtml(html);
  int cells = 0;
  return FrameLaysOutAtOnce(*parsed.rootFrame(), 0, cells);
}

}  // namespace qtui
