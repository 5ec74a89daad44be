#include "platform/qt/backend_state.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStyleFactory>
#include <QWindow>

#include "platform/qt/fonts.h"
#include "platform/qt/no_display_exit.h"
#include "platform/qt/whole_scale.h"

namespace qtui {

namespace {

// The game's icon: from the icon theme where the game is installed, else the one the
// build made beside the program (build/icons, or share/icons of an installed prefix).
QIcon GameIcon() {
  QIcon icon = QIcon::fromTheme(QStringLiteral("zandorik"));
  if (!icon.isNull()) return icon;
  const QString exe_dir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  const QDir dir = QFileInfo(exe_dir).dir();
  for (const char* relative : {"../icons/hicolor", "../../share/icons/hicolor"}) {
    const QString base = dir.filePath(QString::fromLatin1(relative));
    for (int size : {32, 48, 64, 128, 256}) {
      const QString png = QStringLiteral("%1/%2x%2/apps/zandorik.png").arg(base).arg(size);
      if (QFileInfo::exists(png)) icon.addFile(png, QSize(size, size));
    }
    if (!icon.isNull()) break;
  }
  return icon;
}

std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv) {
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  // Also the class of every X11 window (set before any window is made).
  QCoreApplication::setApplicationName(QStringLiteral("zandorik"));
  std::unique_ptr<QApplication> app;
  {
    // Without a display: one line on stderr and exit code 1, not an abort.
    const NoDisplayExit no_display;
    // One whole scale for every picture of the window, whatever factor was asked for: the
    // pictures are enlarged by whole pixels. The rounding policy it puts in the
    // environment is the one Qt goes by (the environment's wins over the API's).
    const WholeScaleEnvironment whole_scale;
    app = std::make_unique<QApplication>(argc, argv);
  }
  // The window's own close path decides when the program ends.
  QApplication::setQuitOnLastWindowClosed(false);
  // The desktop entry's name, as the application id on Wayland and the window class on
  // X11: docks and task switchers find the game's name and icon by it, whatever the
  // window's title says.
  QGuiApplication::setDesktopFileName(QStringLiteral("zandorik"));
  QApplication::setWindowIcon(GameIcon());
  // One look everywhere, so that the menu bar's height (and with it the client area)
  // does not depend on the desktop's theme.
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
    QApplication::setStyle(style);
  InstallFontSubstitutes();
  return app;
}

}  // namespace

// --- State -----------------------------------------------------------------------------

QtBackend::State::State(QtBackend& b, int& argc, char** argv, plat::SoundDevice& device)
    : backend(b),
      languages(DesktopLanguagesOfThisProcess()),
      app(MakeApplication(argc, argv)),
      sound(device) {
  translations.Load(FindTranslationsDir(), languages);
  pump.setSingleShot(true);
  pump.setTimerType(Qt::PreciseTimer);
  QObject::connect(&pump, &QTimer::timeout, [this] { backend.Pump(); });
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  sound_close.setSingleShot(true);
  QObject::connect(&sound_close, &QTimer::timeout, [this] {
    sound.CloseIfSilent();
    ArmSoundClose();
  });
  hold = std::make_unique<InputHold>(InputHold::Hooks{
      [this] { return GameBusy(); },
      [this](QWindow* window, const QEvent& event) { return HoldsInput(window, event); },
      [this](QWindow* window, const QRegion&) {
        // The window keeps its own contents: an uncovered part shows what the game last
        // drew, from the surface, and the game's paint handler is not called for it (it
        // would put back an older snapshot).
        if (FormWindow* w = WindowOf(window)) w->Present();
        // A paint the game asked for (the first one) waits for the window to be shown.
        backend.Rearm();
      },
      [this] { return UsableNow(); }});
}

QtBackend::State::~State() {
  pump.stop();
  wake.stop();
  sound_close.stop();
}

void QtBackend::State::ArmSoundClose() {
  const std::int64_t due = sound.CloseDueMs();
  if (due < 0) {
    sound_close.stop();
    return;
  }
  sound_close.start(ClampToInt(due - backend.NowMs()));
}

FormWindow* QtBackend::State::WindowOf(const plat::TForm& form) const {
  const auto it = windows.find(&form);
  return it == windows.end() ? nullptr : it->second.get();
}

FormWindow* QtBackend::State::WindowOf(const QWindow* window) const {
  if (!window) return nullptr;
  for (const auto& [form, w] : windows) {
    if (w->TopLevel()->windowHandle() == window) return w.get();
  }
  return nullptr;
}

bool QtBackend::State::HoldsInput(QWindow* window, const QEvent& event) const {
  const FormWindow* w = WindowOf(window);
  // Input to other windows (the help window, a menu opened from the menu bar) goes on.
  if (!w) return false;
  // The menu answers while the game waits, as the window system's own parts do: it
  // opens and can be gone through, and a command chosen from it waits for the game
  // (only End game, a close request, does not). So an open menu takes its input, and
  // so does the menu bar.
  if (QApplication::activePopupWidget()) return false;
  const QMenuBar* menu_bar = w->MenuBar();
  if (!menu_bar) return true;
  if (const auto* mouse = dynamic_cast<const QMouseEvent*>(&event)) {
    return !menu_bar->geometry().contains(mouse->position().toPoint());
  }
  if (const auto* key = dynamic_cast<const QKeyEvent*>(&event)) {
    // Alt and a letter opens a menu; Alt alone puts the menu bar in the keyboard's hands.
    const bool menu_key = key->modifiers().testFlag(Qt::AltModifier) || key->key() == Qt::Key_Alt;
    return !menu_key && !menu_bar->hasFocus();
  }
  return true;
}

bool QtBackend::State::GameBusy() const {
  if (!application) return false;
  const plat::Dispatcher& events = application->Events();
  return events.InHandler() && !events.CanDeliver();
}

UsableControls QtBackend::State::UsableNow() const {
  UsableControls usable;
  for (const auto& [form, w] : windows) {
    for (const plat::TControl* control : form->Controls()) {
      if (const auto* button = dynamic_cast<const plat::TBitBtn*>(control);
          button && Usable(*button))
        usable.buttons.insert(button);
    }
    if (!form->Menu) continue;
    std::vector<const plat::TMenuItem*> items(form->Menu->Items.begin(), form->Menu->Items.end());
    while (!items.empty()) {
      const plat::TMenuItem* item = items.back();
      items.pop_back();
      if (Usable(*item)) usable.items.insert(item);
      items.insert(items.end(), item->Items().begin(), item->Items().end());
    }
  }
  return usable;
}

void QtBackend::State::ButtonClicked(plat::TBitBtn& button) {
  // A click made while the game was busy counts only if the button could be pressed
  // then: a queued click on a greyed START must not play a spin later.
  if (const UsableControls* then = hold->UsableWhenMade(); then && !then->Usable(button)) return;
  backend.Deliver([this, &button] {
    if (!Usable(button) || !application) return;
    application->Events().Run(button.OnClick);
  });
}

void QtBackend::State::ButtonFocused(plat::TBitBtn& button) {
  // As a click: a Tab or a click made while the game was busy puts the keyboard only on
  // a button that could be used then.
  if (const UsableControls* then = hold->UsableWhenMade(); then && !then->Usable(button)) return;
  if (Usable(button) && button.Form()) button.Form()->ActiveControl = &button;
}

void QtBackend::State::MenuChosen(plat::TMenuItem& item) {
  if (const UsableControls* then = hold->UsableWhenMade(); then && !then->Usable(item)) return;
  // The menu answers while the game waits; End game chosen from it is a close request.
  if (GameBusy() && application->MainForm && &item == application->MainForm->CloseCommand) {
    if (Usable(item)) CloseRequested(*application->MainForm);
    return;
  }
  backend.Deliver([this, &item] {
    if (!Usable(item) || !application) return;
    application->Events().Run(item.OnClick);
  });
}

void QtBackend::State::CloseRequested(plat::TForm& form) {
  // While the game waits, the close ends the wait within a frame (or, before Save's and
  // Load's file work, once it is done) instead of queueing behind it.
  if (GameBusy() && !closed) {
    application->Events().CloseAfterHandler(form);
    return;
  }
  backend.Deliver([this, &form] { backend.CloseForm(form); });
}

}  // namespace qtui
