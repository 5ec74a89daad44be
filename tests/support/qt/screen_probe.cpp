/*
 * Looks at and operates the real Qt widgets behind the game's forms, controls and menu items. A
 * query goes from the platform object through the backend's windows to a widget or action, and
 * gives false or an empty value when there is none. Button clicks and key presses are sent to a
 * window as input events, while menu commands are triggered directly. Pictures come either from
 * the widget drawing itself or from the screen, where other windows can cover it. Actions given to
 * After run only while Qt's event loop is turning, for example during RunEventsFor.
 */
#include "tests/support/qt/screen_probe.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

#include "platform/qt/backend_state.h"
#include "platform/qt/game_button.h"

namespace qtui {

namespace {
plat::Rect ToRect(const QRect& r) {
  return plat::Rect{r.x(), r.y(), r.width(), r.height()};
}
// Null at any missing step: a control without a form, a form without a window, or a window that
// has no widget for the control. Callers test only the final pointer.
QWidget* WidgetFor(QtBackend& backend, const plat::TControl& control) {
  const FormWindow* w = control.Form() ? backend.state().WindowOf(*control.Form()) : nullptr;
  return w ? w->WidgetOf(control) : nullptr;
}

// Looks through every window, because the search starts from the item alone, without its form.
QAction* ActionFor(QtBackend& backend, const plat::TMenuItem& item) {
  for (const auto& [form, w] : backend.state().windows) {
    if (QAction* action = w->ActionOf(item)) return action;
  }
  return nullptr;
}

// Can be null even for a form that has a window, since Qt creates the native handle only when it
// is needed, such as on first show.
QWindow* WindowHandle(QtBackend& backend, const plat::TForm& form) {
  const FormWindow* w = backend.state().WindowOf(form);
  return w ? w->TopLevel()->windowHandle() : nullptr;
}

}  // namespace

void ScreenProbe::After(int ms, std::function<void()> action) {
  // A timer of its own even for 0 ms (Qt would post a zero single shot as an event):
  // the action then runs from the event loop as a player's input does, not from inside
  // the loop's queue of posted events, which behaves differently.
  auto* timer = new QTimer(backend_.state().app.get());
  timer->setSingleShot(true);
  timer->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer, &QTimer::timeout, [timer, action = std::move(action)] {
    // The deletion waits for the event loop, so the timer is not destroyed while it is still
    // sending its own signal. It is asked for before the action, which may itself run for long.
    timer->deleteLater();
    action();
  });
  timer->start(ms);
}

// Events go on being handled during the wait, so timers, paints and actions from After run inside
// this call.
void ScreenProbe::RunEventsFor(int ms) {
  QTest::qWait(ms);
}

bool ScreenProbe::HasWindow(const plat::TForm& form) const {
  return backend_.state().WindowOf(form) != nullptr;
}

bool ScreenProbe::Shown(const plat::TForm& form) const {
  const FormWindow* w = backend_.state().WindowOf(form);
  return w && w->TopLevel()->isVisible();
}

std::string ScreenProbe::Title(const plat::TForm& form) const {
  const FormWindow* w = backend_.state().WindowOf(form);
  return w ? w->TopLevel()->windowTitle().toStdString() : std::string();
}

plat::Rect ScreenProbe::Geometry(const plat::TForm& form) const {
  const FormWindow* w = backend_.state().WindowOf(form);
  if (!w) return plat::Rect{};
  const QWidget* top = w->TopLevel();
  // For a top-level widget Qt's x and y include the window frame, while width and height leave it
  // out. Frame gives a rectangle that has the frame in all four values.
  return plat::Rect{top->x(), top->y(), top->width(), top->height()};
}

plat::Rect ScreenProbe::ClientGeometry(const plat::TForm& form) const {
  const FormWindow* w = backend_.state().WindowOf(form);
  // The position is relative to the client's parent widget, not to the screen.
  return w ? ToRect(w->Client()->geometry()) : plat::Rect{};
}

plat::Rect ScreenProbe::Frame(const plat::TForm& form) const {
  const FormWindow* w = backend_.state().WindowOf(form);
  return w ? ToRect(w->TopLevel()->frameGeometry()) : plat::Rect{};
}

plat::Rect ScreenProbe::ScreenArea() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? ToRect(screen->availableGeometry()) : plat::Rect{};
}

double ScreenProbe::DevicePixelRatio(const plat::TForm& form) const {
  const FormWindow* w = backend_.state().WindowOf(form);
  return w ? w->Client()->devicePixelRatioF() : 0.0;
}

bool ScreenProbe::FixedSize(const plat::TForm& form) const {
  const FormWindow* w = backend_.state().WindowOf(form);
  // Qt has no flag for a fixed size; a window cannot be resized when its smallest and largest
  // sizes are equal.
  return w && w->TopLevel()->minimumSize() == w->TopLevel()->maximumSize();
}

bool ScreenProbe::CloseBoxOnly(const plat::TForm& form) const {
  const FormWindow* w = backend_.state().WindowOf(form);
  if (!w) return false;
  // The flags hold the window type in their low bits and the hints in the others, so the type has
  // to be masked out and compared whole. A tool window shares bits with a plain window, and
  // testing single bits would confuse the two.
  const Qt::WindowFlags flags = w->TopLevel()->windowFlags();
  // A normal top-level window (so it has its place in the task bar), not a tool window.
  const Qt::WindowFlags type = flags & Qt::WindowType_Mask;
  return (type == Qt::Window || type == Qt::Dialog) && flags.testFlag(Qt::CustomizeWindowHint) &&
         flags.testFlag(Qt::WindowCloseButtonHint) &&
         !flags.testFlag(Qt::WindowMinimizeButtonHint) &&
         !flags.testFlag(Qt::WindowMaximizeButtonHint);
}

plat::Bitmap ScreenProbe::GrabClient(const plat::TForm& form) const {
  const FormWindow* w = backend_.state().WindowOf(form);
  if (!w) return plat::Bitmap();
  // The widget paints itself into the pixmap, so windows lying over it do not show in the result.
  QPixmap pixmap = w->Client()->grab();
  // Changes only the scale noted in the pixmap, not its pixels. The result is in device pixels: a
  // client 600 wide at a ratio of 1.5 gives a bitmap 900 wide.
  pixmap.setDevicePixelRatio(1.0);
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
  plat::Bitmap shown(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    // Format_RGB32 stores each pixel as 0xFFRRGGBB; the mask drops the top byte and leaves the
    // bare colour.
    for (int x = 0; x < image.width(); ++x) shown.At(x, y) = row[x] & 0xFFFFFFu;
  }
  return shown;
}

namespace {
plat::Bitmap ToBitmap(const QImage& grabbed) {
  const QImage image = grabbed.convertToFormat(QImage::Format_RGB32);
  plat::Bitmap shown(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) shown.At(x, y) = row[x] & 0xFFFFFFu;
  }
  return shown;
}
}  // namespace

plat::Bitmap ScreenProbe::GrabScreen(const plat::TForm& form) const {
  const FormWindow* w = backend_.state().WindowOf(form);
  QScreen* screen = w ? w->TopLevel()->screen() : nullptr;
  if (!screen) return plat::Bitmap();
  const QWidget* client = w->Client();
  // grabWindow with window 0 counts from the corner of this screen, while mapToGlobal counts from
  // the corner of the whole desktop. On a second screen that begins at x 1920, a client at 2000 is
  // grabbed from x 80.
  const QPoint at = client->mapToGlobal(QPoint(0, 0)) - screen->geometry().topLeft();
  QPixmap pixmap = screen->grabWindow(0, at.x(), at.y(), client->width(), client->height());
  pixmap.setDevicePixelRatio(1.0);
  return ToBitmap(pixmap.toImage());
}

// Exposes the window in two ways: first another window covers it and goes away, then it is hidden
// and shown again. The waits between let the window system and the paint events catch up.
void ScreenProbe::CoverAndUncover(const plat::TForm& form) {
  const FormWindow* w = backend_.state().WindowOf(form);
  if (!w) return;
  QWidget* top = w->TopLevel();
  CoverAndTakeAway(form);
  top->hide();
  RunEventsFor(100);
  top->show();
  RunEventsFor(200);
}

void ScreenProbe::CoverAndTakeAway(const plat::TForm& form) {
  const FormWindow* w = backend_.state().WindowOf(form);
  if (!w) return;
  QWidget* top = w->TopLevel();
  {
    // The cover lives only in this block. Its destruction at the closing brace takes it off the
    // screen, and the wait after the block gives the window beneath time to repaint.
    QWidget cover(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    cover.setAutoFillBackground(true);
    QPalette palette = cover.palette();
    palette.setColor(QPalette::Window, Qt::magenta);
    cover.setPalette(palette);
    // Covers the top-level widget's own area, without the window frame, since mapToGlobal starts
    // at the inner corner.
    cover.setGeometry(QRect(top->mapToGlobal(QPoint(0, 0)), top->size()));
    cover.show();
    RunEventsFor(200);
  }
  RunEventsFor(200);
}

bool ScreenProbe::Shown(const plat::TControl& control) const {
  const QWidget* widget = WidgetFor(backend_, control);
  // isHidden asks about the widget itself, so a control that was not hidden still counts as shown
  // while its whole window is hidden; isVisible would say no.
  return widget && !widget->isHidden();
}

bool ScreenProbe::Enabled(const plat::TControl& control) const {
  const QWidget* widget = WidgetFor(backend_, control);
  // A game button is greyed without being disabled, so that it keeps the focus.
  if (const auto* button = dynamic_cast<const qtui::GameButton*>(widget)) return button->Usable();
  return widget && widget->isEnabled();
}

plat::Rect ScreenProbe::Geometry(const plat::TControl& control) const {
  const QWidget* widget = WidgetFor(backend_, control);
  return widget ? ToRect(widget->geometry()) : plat::Rect{};
}

std::string ScreenProbe::Text(const plat::TControl& control) const {
  const QWidget* widget = WidgetFor(backend_, control);
  // Only buttons and labels have a text here; another kind of widget gives an empty string, as a
  // missing one does.
  if (const auto* button = qobject_cast<const QPushButton*>(widget))
    return button->text().toStdString();
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text().toStdString();
  return std::string();
}

std::string ScreenProbe::FontFamily(const plat::TControl& control) const {
  const QWidget* widget = WidgetFor(backend_, control);
  // QFontInfo names the font actually used, which can differ from the family asked for when that
  // one is not installed.
  return widget ? QFontInfo(widget->font()).family().toStdString() : std::string();
}

bool ScreenProbe::IsDefaultButton(const plat::TBitBtn& button) const {
  const auto* widget = qobject_cast<const QPushButton*>(WidgetFor(backend_, button));
  return widget && widget->isDefault();
}

std::string ScreenProbe::ToolTip(const plat::TControl& control) const {
  const QWidget* widget = WidgetFor(backend_, control);
  return widget ? widget->toolTip().toStdString() : std::string();
}

bool ScreenProbe::Shown(const plat::TMenuItem& item) const {
  const QAction* action = ActionFor(backend_, item);
  return action && action->isVisible();
}

bool ScreenProbe::Enabled(const plat::TMenuItem& item) const {
  const QAction* action = ActionFor(backend_, item);
  return action && action->isEnabled();
}

std::string ScreenProbe::Text(const plat::TMenuItem& item) const {
  const QAction* action = ActionFor(backend_, item);
  if (!action) return std::string();
  // A separator is reported as "-", whatever text its action holds.
  return action->isSeparator() ? std::string("-") : action->text().toStdString();
}

bool ScreenProbe::MenuOpen(const plat::TMenuItem& item) const {
  const QAction* action = ActionFor(backend_, item);
  // An item without a submenu has no menu of its own and counts as not open.
  const QMenu* menu = action ? action->menu() : nullptr;
  return menu && menu->isVisible();
}

void ScreenProbe::Click(const plat::TBitBtn& button) {
  QWidget* widget = WidgetFor(backend_, button);
  QWindow* window = button.Form() ? WindowHandle(backend_, *button.Form()) : nullptr;
  if (!widget || !window) return;
  // The click goes to the window, not to the widget, so Qt finds its target by position as for a
  // real mouse. The centre is therefore turned into window coordinates: a button at (100, 200), 80
  // by 30, is clicked at (139, 214).
  const QPoint centre = widget->mapTo(widget->window(), widget->rect().center());
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
}

void ScreenProbe::PressAlt(const plat::TForm& form, char letter) {
  if (QWindow* window = WindowHandle(backend_, form)) {
    // Qt's letter keys follow one another from Key_A, so 'g' becomes 'G', 6 places after 'A', and
    // gives Key_G. Only the letters A to Z give a meaningful key.
    QTest::keyClick(window, static_cast<Qt::Key>(Qt::Key_A + (std::toupper(letter) - 'A')),
                    Qt::AltModifier);
  }
}

void ScreenProbe::PressLetter(const plat::TForm& form, char letter) {
  if (QWindow* window = WindowHandle(backend_, form)) {
    QTest::keyClick(window, static_cast<Qt::Key>(Qt::Key_A + (std::toupper(letter) - 'A')));
  }
}

void ScreenProbe::PressTab(const plat::TForm& form) {
  if (QWindow* window = WindowHandle(backend_, form)) QTest::keyClick(window, Qt::Key_Tab);
}

bool ScreenProbe::Focused(const plat::TControl& control) const {
  const QWidget* widget = WidgetFor(backend_, control);
  // Asks which widget holds the focus within its own window. hasFocus would also need that window
  // to be the active one, which depends on the desktop.
  return widget && widget->window()->focusWidget() == widget;
}

plat::Pixel ScreenProbe::FocusRingColour() {
  // Without its alpha byte the colour can be compared with pixels from GrabClient and GrabScreen.
  return GameButton::kFocusRing & 0xFFFFFFu;
}

void ScreenProbe::PressEnter(const plat::TForm& form) {
  if (QWindow* window = WindowHandle(backend_, form)) QTest::keyClick(window, Qt::Key_Return);
}

void ScreenProbe::PressSpace(const plat::TForm& form) {
  if (QWindow* window = WindowHandle(backend_, form)) QTest::keyClick(window, Qt::Key_Space);
}

void ScreenProbe::PressEscape(const plat::TForm& form) {
  if (QWindow* window = WindowHandle(backend_, form)) QTest::keyClick(window, Qt::Key_Escape);
}

void ScreenProbe::Choose(const plat::TMenuItem& item) {
  QAction* action = ActionFor(backend_, item);
  if (!action) return;
  // Sets the action off without opening the menu or sending a click.
  action->trigger();
  // The command runs once the trigger has returned, as the event loop goes on.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void ScreenProbe::PressCloseBox(const plat::TForm& form) {
  // Goes through the window's close event, as a click on the close box does, so the program's own
  // handling of it runs.
  if (QWindow* window = WindowHandle(backend_, form)) window->close();
}

bool ScreenProbe::SoundDevice() const {
  return backend_.state().sound.Open();
}

bool ScreenProbe::SoundPlaying() const {
  return backend_.state().sound.Playing();
}

// Answers the first visible message box with OK and reports what it said; nothing when no box is
// open. Several open boxes need one call each.
std::optional<ScreenProbe::MessageBoxSeen> ScreenProbe::TakeMessageBox() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(top);
    if (!box || !box->isVisible()) continue;
    // Read before the box is closed, because a box that deletes itself on closing may not be used
    // afterwards.
    MessageBoxSeen seen{box->text().toStdString(), box->textFormat() == Qt::PlainText};
    box->done(QMessageBox::Ok);
    return seen;
  }
  return std::nullopt;
}

int ScreenProbe::HelpWindows() const {
  int count = 0;
  for (QWidget* top : QApplication::topLevelWidgets())
    count += dynamic_cast<HelpWindow*>(top) != nullptr;
  return count;
}

bool ScreenProbe::HelpShown() const {
  const HelpWindow* help = backend_.state().help.get();
  return help && help->isVisible();
}

std::string ScreenProbe::HelpText() const {
  const HelpWindow* help = backend_.state().help.get();
  return help ? help->ShownText().toStdString() : std::string();
}

std::string ScreenProbe::HelpTitle() const {
  const HelpWindow* help = backend_.state().help.get();
  return help ? help->windowTitle().toStdString() : std::string();
}

std::string ScreenProbe::HelpTopLine() const {
  const HelpWindow* help = backend_.state().help.get();
  return help ? help->TopLineText().toStdString() : std::string();
}

plat::Rect ScreenProbe::HelpFrame() const {
  const HelpWindow* help = backend_.state().help.get();
  return help ? ToRect(help->frameGeometry()) : plat::Rect{};
}

plat::Rect ScreenProbe::MenuBarOnScreen(const plat::TForm& form) const {
  const FormWindow* w = backend_.state().WindowOf(form);
  const QMenuBar* bar = w ? w->MenuBar() : nullptr;
  if (!bar) return plat::Rect{};
  // The bar's own position is relative to its parent; mapping its corner to the desktop makes the
  // rectangle comparable with Frame and HelpFrame.
  return ToRect(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size()));
}

void ScreenProbe::PressEscapeInHelp() {
  HelpWindow* help = backend_.state().help.get();
  if (help && help->windowHandle()) QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
}

// Clicks the first piece of text whose link is exactly `href`. True means that the click was sent,
// not that the page changed; false means that there is no help window or no such link.
bool ScreenProbe::ClickHelpLink(const std::string& href) {
  HelpWindow* help = backend_.state().help.get();
  auto* browser = help ? help->findChild<QTextBrowser*>() : nullptr;
  if (!browser) return false;
  const QString target = QString::fromStdString(href);
  for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.charFormat().anchorHref() != target) continue;
      QTextCursor cursor(browser->document());
      // Puts the cursor one character into the link, so that the click does not fall on its left
      // edge. A link text of 5 characters at position 40 gives 41; one of a single character stays
      // at 40.
      cursor.setPosition(fragment.position() + std::min(1, fragment.length() - 1));
      browser->setTextCursor(cursor);
      // Has to come before cursorRect, which is in viewport coordinates: for a link scrolled out
      // of view, the click would otherwise land outside the visible page.
      browser->ensureCursorVisible();
      const QPoint at = browser->cursorRect(cursor).center();
      QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
      return true;
    }
  }
  return false;
}

bool ScreenProbe::HelpBelongsTo(const plat::TForm& owner) const {
  const HelpWindow* help = backend_.state().help.get();
  const FormWindow* w = backend_.state().WindowOf(owner);
  // This compares Qt's widget parents only; HelpTransientFor looks at the relation between the
  // native windows.
  return help && w && help->parentWidget() == w->TopLevel();
}

bool ScreenProbe::HelpTransientFor(const plat::TForm& owner) const {
  const HelpWindow* help = backend_.state().help.get();
  QWindow* owner_window = WindowHandle(backend_, owner);
  QWindow* help_window = help ? help->windowHandle() : nullptr;
  // Qt's own record is checked first; the X server is asked only when that already agrees.
  if (!help_window || !owner_window || help_window->transientParent() != owner_window) return false;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  // Without an X11 connection, as on another window system, Qt's record is the whole answer.
  if (!c) return true;
  // Sends the request and waits for the server's reply. The length of 1 counts units of 32 bits,
  // which is room for one window id.
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(c,
                             xcb_get_property(c, 0, static_cast<xcb_window_t>(help_window->winId()),
                                              XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1),
                             nullptr);
  // An unset property comes back with length 0, so the length must be 4 bytes before the value is
  // read as an id.
  const bool named = reply && xcb_get_property_value_length(reply) == 4 &&
                     *static_cast<const xcb_window_t*>(xcb_get_property_value(reply)) ==
                         static_cast<xcb_window_t>(owner_window->winId());
  // xcb hands the reply over to the caller, who frees it with free; a null reply is allowed there.
  // The comparison above must be finished first, since it reads from the reply.
  std::free(reply);
  return named;
}

bool ScreenProbe::BelongsTo(const plat::TForm& form, const plat::TForm& owner) const {
  const FormWindow* w = backend_.state().WindowOf(form);
  const FormWindow* o = backend_.state().WindowOf(owner);
  // Both windows must exist: a form without a parent would otherwise match an owner whose window
  // is missing, null against null.
  return w && o && w->TopLevel()->parentWidget() == o->TopLevel();
}

}  // namespace qtui
