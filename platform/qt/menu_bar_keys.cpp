#include "platform/qt/menu_bar_keys.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QTimer>

#include "platform/qt/accessible_common.h"

namespace qtui {

namespace {

// The style's way of walking the menu bar by keys, with Alt alone and after Escape, is
// what kept the bar holding the keyboard with nothing highlighted: it is off for the bar
// (its menus still close on Alt, by the application's style).
class NoAltWalkStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return 0;
    return QProxyStyle::styleHint(hint, option, widget, answer);
  }
};

}  // namespace

QString WithoutAccessLetter(const QString& caption) {
  QString text = caption;
  const qsizetype n = text.size();
  if (n >= 4 && text[n - 4] == u'(' && text[n - 3] == u'&' && text[n - 2] != u'&' &&
      text[n - 1] == u')') {
    text.chop(4);
  }
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // The character after an "&" stays: the letter itself, or the "&" of "&&".
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

void KeepMenuBarToItsOpenMenus(QMenuBar& bar) {
  // Mended: Escape from a menu, or Alt alone, left every key to an unlit menu bar.
  auto* style = new NoAltWalkStyle;
  // The bar holds its style by a guarded pointer: deleted with the bar, in any order.
  style->setParent(&bar);
  bar.setStyle(style);
}

void TellFocusBackWhenClosed(QMenu& menu) {
  QObject::connect(&menu, &QMenu::aboutToHide, &menu, [] {
    // Once the menu is gone: the arrow keys may have opened the next one meanwhile.
    QTimer::singleShot(0, qApp, [] {
      if (!QApplication::activePopupWidget())
        TellAccessibility(QApplication::focusWidget(), QAccessible::Focus);
    });
  });
}

}  // namespace qtui
