#include "platform/qt/qt_backend.h"

#include <time.h>

#include <QMenuBar>
#include <QMessageBox>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "platform/clock.h"
#include "platform/dispatcher.h"
#include "platform/paint.h"
#include "platform/qt/backend_state.h"
#include "platform/qt/design_texts.h"
#include "platform/qt/fonts.h"
#include "platform/qt/menu_bar_keys.h"
#include "platform/qt/plate_words.h"
#include "platform/qt/teardown_watchdog.h"
#include "platform/qt/window_system.h"
#include "platform/wav_reader.h"

namespace qtui {

namespace {

constexpr std::int64_t kDayMs = plat::kMillisecondsPerDay;
// How long a synchronous sound may outlast its file's own length before the game goes
// on without it (a device that stops taking sound must not hang the game).
constexpr std::int64_t kSoundOverrunMs = 1000;
// The longest sleep of one idle step while a synchronous sound plays.
constexpr std::int64_t kSoundPollMs = 10;

}  // namespace

// --- QtBackend -------------------------------------------------------------------------

QtBackend::QtBackend(int& argc, char** argv, plat::SoundDevice& sound)
    : state_(std::make_unique<State>(*this, argc, argv, sound)) {}

QtBackend::~QtBackend() {
  // Qt's Wayland teardown can hang for good on a busy machine; the game is done by now.
  std::optional<TeardownWatchdog> watchdog;
  if (OnWayland()) watchdog.emplace(std::chrono::seconds(1));
  state_.reset();
}

void QtBackend::SetErrorBoxHook(ErrorBoxHook hook) {
  state_->error_box_hook = std::move(hook);
}

void QtBackend::UseTranslationsFrom(const std::string& dir) {
  state_->languages = DesktopLanguagesOfThisProcess();
  state_->translations.Load(QString::fromStdString(dir), state_->languages);
}

std::string QtBackend::Language() const {
  return state_->translations.Language();
}

void QtBackend::Attach(plat::TApplication& application) {
  // A new application object is a program started anew on this backend: open again.
  state_->application = &application;
  state_->closed = false;
}

std::int64_t QtBackend::NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::uint32_t QtBackend::TickCount() {
  // Milliseconds since the machine started, cut to 32 bits like the old counter.
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                                    static_cast<std::uint64_t>(now.tv_nsec) / 1'000'000u);
}

plat::TimeOfDay QtBackend::UtcTimeOfDay() {
  using namespace std::chrono;
  const std::int64_t ms =
      duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  return plat::TimeOfDay::FromMillisecondOfDay(
      static_cast<std::uint32_t>((ms % kDayMs + kDayMs) % kDayMs));
}

void QtBackend::IdleStep(std::uint32_t max_sleep_ms) {
  PresentAndSync();
  State& s = *state_;
  const std::int64_t deadline = NowMs() + std::max<std::uint32_t>(max_sleep_ms, 1);
  // The step ends on the very tick of the millisecond counter that the caller waits
  // for, not up to a millisecond after it.
  using namespace std::chrono;
  const steady_clock::time_point end{milliseconds(deadline)};
  // The event loop runs while the game waits (the window system is answered, the
  // screen repainted from the surface); the input hold and the dispatcher's own rule
  // keep every game event out until the handler has ended.
  if (s.alarm.Works()) {
    while (steady_clock::now() < end) {
      // Set again each time round: a wait inside the event loop may have used it.
      s.alarm.Arm(end);
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    s.alarm.Release();
  } else {
    // Without the alarm the event loop sleeps in whole milliseconds to just before the
    // tick, and a plain sleep covers the last fraction.
    for (auto left = end - steady_clock::now(); left > nanoseconds::zero();
         left = end - steady_clock::now()) {
      if (left < milliseconds(1)) {
        std::this_thread::sleep_for(left);
        continue;
      }
      // Re-armed whenever it has gone off, so that no wait for events outlasts the step.
      if (!s.wake.isActive()) {
        s.wake.start(ClampToInt(duration_cast<milliseconds>(left).count()));
      }
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
  }
  s.wake.stop();
  if (s.application) s.application->Events().EndWaitIfClosing();
}

int QtBackend::MenuBarHeight() {
  State& s = *state_;
  if (s.menu_bar_height == 0) {
    // Measured on a menu bar like the windows' own (same font, a Japanese caption with
    // an access letter); the windows' menu bars are then held to this height, so that
    // outer size = client size + menu bar holds exactly.
    QMenuBar sample;
    sample.setNativeMenuBar(false);
    sample.setFont(MenuFont());
    sample.addMenu(QStringLiteral("メニュー(&M)"));
    s.menu_bar_height = std::max(1, sample.sizeHint().height());
  }
  return s.menu_bar_height;
}

plat::FrameExtents QtBackend::Frame(const plat::TForm& form) {
  return plat::FrameExtents{0, form.Menu ? MenuBarHeight() : 0};
}

FormWindow& QtBackend::WindowFor(plat::TForm& form) {
  State& s = *state_;
  auto& w = s.windows[&form];
  if (!w) {
    // The other windows (the version box) belong to the game window: the desktop keeps
    // them with it and over it.
    QWidget* owner = nullptr;
    if (s.application && s.application->MainForm && &form != s.application->MainForm) {
      if (FormWindow* main = s.WindowOf(*s.application->MainForm)) owner = main->TopLevel();
    }
    w = std::make_unique<FormWindow>(form, s, MenuBarHeight(), owner);
    if (s.application && &form == s.application->MainForm) s.meaning.Attach(*w);
  }
  return *w;
}

void QtBackend::PresentAndSync() {
  for (auto& [form, w] : state_->windows) {
    w->Sync();
    w->Present();
    // Painted now, not when the event loop comes to it: a handler that runs from held
    // input is itself inside the event loop's queue, ahead of the window's repaint,
    // and without this the player would see none of its frames.
    QCoreApplication::sendPostedEvents(w->TopLevel(), QEvent::UpdateRequest);
    // A dialog whose form was hidden (its OK button's handler does that) has closed.
    if (QDialog* dialog = w->Dialog(); dialog && !form->Visible && dialog->isVisible()) {
      dialog->done(QDialog::Accepted);
    }
  }
}

void QtBackend::HandlerEnded() {
  State& s = *state_;
  if (plat::TForm* form = s.application ? s.application->Events().TakePendingClose() : nullptr) {
    // Input held for the game is moot once it closes.
    s.hold->Drop();
    CloseForm(*form);
    return;
  }
  PresentAndSync();
  state_->hold->Release();
  Rearm();
}

void QtBackend::TimersChanged() {
  Rearm();
}

void QtBackend::Invalidate(plat::TForm& form, const plat::Rect& area) {
  plat::Rect& pending = state_->pending_paint[&form];
  pending = plat::Union(pending, plat::Intersect(area, form.Canvas.Bounds()));
  Rearm();
}

void QtBackend::RepaintNow(plat::TForm& form) {
  State& s = *state_;
  s.pending_paint.erase(&form);
  if (s.application) plat::PaintClientArea(s.application->Events(), form, form.Canvas.Bounds());
}

void QtBackend::FormResized(plat::TForm& form) {
  if (FormWindow* w = state_->WindowOf(form)) {
    w->Sync();
    w->Present();
  }
}

void QtBackend::FormDestroyed(plat::TForm& form) {
  State& s = *state_;
  // The help window goes with the game window it belongs to.
  if (s.application && &form == s.application->MainForm) {
    s.help.reset();
    s.meaning.Detach();
  }
  s.pending_paint.erase(&form);
  s.windows.erase(&form);
}

bool QtBackend::PaintDeliverable(const plat::TForm& form, const plat::Rect& area) const {
  if (area.Empty() || !form.Visible) return false;
  const FormWindow* w = state_->WindowOf(form);
  const QWindow* handle = w ? w->TopLevel()->windowHandle() : nullptr;
  // Painting waits until the window system shows the window.
  return handle && handle->isExposed();
}

bool QtBackend::DeliverOnePaint() {
  State& s = *state_;
  for (auto it = s.pending_paint.begin(); it != s.pending_paint.end(); ++it) {
    if (!PaintDeliverable(*it->first, it->second)) continue;
    plat::TForm& form = *it->first;
    const plat::Rect area = it->second;
    s.pending_paint.erase(it);
    plat::PaintClientArea(s.application->Events(), form, area);
    return true;
  }
  return false;
}

void QtBackend::Pump() {
  State& s = *state_;
  if (s.closed || !s.application) return;
  plat::Dispatcher& events = s.application->Events();
  // Inside a handler nothing is delivered; its end re-arms.
  if (!events.CanDeliver()) return;
  if (!s.deferred.empty()) {
    auto action = std::move(s.deferred.front());
    s.deferred.pop_front();
    action();
  } else if (!DeliverOnePaint()) {
    // Paints before ticks, as in the old message loop.
    events.DeliverDueTimer(NowMs());
  }
  Rearm();
}

void QtBackend::Rearm() {
  State& s = *state_;
  if (s.closed || !s.application) {
    s.pump.stop();
    return;
  }
  bool paint_waiting = false;
  for (const auto& [form, area] : s.pending_paint) {
    paint_waiting = paint_waiting || PaintDeliverable(*form, area);
  }
  if (!s.deferred.empty() || paint_waiting) {
    s.pump.start(0);
  } else if (const auto due = s.application->Events().NextTimerDue()) {
    s.pump.start(ClampToInt(*due - NowMs()));
  } else {
    s.pump.stop();
  }
}

void QtBackend::Deliver(std::function<void()> action) {
  State& s = *state_;
  if (s.closed) return;
  // Input is held while the game is busy, so an action normally comes when it may run;
  // one that comes early anyway waits its turn.
  if (s.deferred.empty() && s.application && s.application->Events().CanDeliver()) {
    action();
    return;
  }
  s.deferred.push_back(std::move(action));
  Rearm();
}

void QtBackend::CloseForm(plat::TForm& form) {
  State& s = *state_;
  if (!s.application || s.closed) return;
  s.application->Events().Run(form.OnClose);
  form.Visible = false;
  if (FormWindow* w = s.WindowOf(form)) w->TopLevel()->hide();
  if (&form != s.application->MainForm) return;
  // The main window is gone: nothing more reaches the game, and the loop ends.
  s.closed = true;
  s.application->Events().MainWindowClosed();
  s.pump.stop();
  s.deferred.clear();
  if (s.help) s.help->hide();
  QCoreApplication::exit(0);
}

void QtBackend::ShowModal(plat::TForm& dialog) {
  State& s = *state_;
  if (!s.application || s.closed) return;
  plat::Dispatcher::ModalScope modal(s.application->Events());
  FormWindow& w = WindowFor(dialog);
  QDialog* box = w.Dialog();
  if (!box) return;
  dialog.Visible = true;
  w.Sync();
  w.Present();
  w.CentreOnScreen();
  for (plat::TControl* control : dialog.Controls()) {
    auto* button = dynamic_cast<plat::TBitBtn*>(control);
    if (QWidget* widget = w.WidgetOf(*control); button && button->Default && widget) {
      widget->setFocus();
    }
  }
  Invalidate(dialog, dialog.Canvas.Bounds());
  // The game window's timers and paints go on inside the dialog's loop.
  Rearm();
  // A maximise taken back on Wayland hides and shows the box, which ends its loop while
  // it is still open: it goes on until the box is really closed.
  do {
    box->exec();
  } while (box->isVisible() && dialog.Visible && !s.closed);
  dialog.Visible = false;
  box->hide();
}

void QtBackend::ShowErrorBox(const std::string& title, const plat::Message& message) {
  State& s = *state_;
  // In the player's language, from the message's identifier and arguments.
  const QString shown = ShownMessage(message);
  if (s.error_box_hook) {
    s.error_box_hook(title, shown.toStdString());
    return;
  }
  QWidget* owner = nullptr;
  if (s.application && s.application->MainForm) {
    FormWindow* main = s.WindowOf(*s.application->MainForm);
    if (main && main->TopLevel()->isVisible()) owner = main->TopLevel();
  }
  Rearm();
  // As plain text: a message may carry a folder's name or the launcher's reason, whose
  // markup would otherwise be shown (and its pictures loaded, from anywhere).
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(title), shown, QMessageBox::Ok,
                  owner);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool QtBackend::ShowHelp(const std::string& path, const std::string& title, int /*command*/,
                         int /*data*/) {
  // Every command opens the file at its start: the game asks only for its contents.
  State& s = *state_;
  FormWindow* main =
      s.application && s.application->MainForm ? s.WindowOf(*s.application->MainForm) : nullptr;
  if (!s.help) s.help = std::make_unique<HelpWindow>(main ? main->TopLevel() : nullptr);
  const int menu_bottom = main && main->MenuBar() ? main->MenuBar()->geometry().bottom() + 1 : 0;
  // At the section of the player's language (the help file has one in Japanese and one
  // in English); a language without a section of its own reads the English one.
  QStringList sections{QString::fromStdString(s.translations.Language())};
  if (s.translations.Language() != kDesignLanguage) sections << QLatin1String(kFallbackLanguage);
  // Titled as the menu item that opened it, in the player's language.
  const std::string form_name =
      s.application && s.application->MainForm ? s.application->MainForm->Name : std::string();
  s.help->UseTitle(WithoutAccessLetter(ShownCaption(form_name, title)));
  s.help->ShowFile(path, menu_bottom, sections);
  return true;
}

void QtBackend::WordsInPicture(plat::Bitmap& picture, const plat::Rect& band, int mask_offset,
                               const std::string& context, const std::string& words) {
  // Under the design's language the picture says it already.
  if (state_->translations.Language() == kDesignLanguage) return;
  const QString shown = ShownCaption(context, words);
  if (shown == QString::fromStdString(words)) return;
  WriteWordsOnPlate(picture, band, mask_offset, shown);
}

void QtBackend::RunMessageLoop(plat::TForm& main_form) {
  State& s = *state_;
  if (!s.application || s.closed) return;
  FormWindow& w = WindowFor(main_form);
  main_form.Visible = true;
  w.Sync();
  w.Present();
  w.CentreOnScreen();
  w.TopLevel()->show();
  // The first paint, delivered once the window system shows the window.
  Invalidate(main_form, main_form.Canvas.Bounds());
  QApplication::exec();
}

bool QtBackend::PlaySound(const std::string& path, bool loop, bool async) {
  State& s = *state_;
  // Checked first: a file that is not a whole, playable WAV is a failed play.
  const auto wave = plat::ReadWaveFile(path);
  if (!wave) return false;
  const bool started = s.sound.Start(path, loop);
  s.ArmSoundClose();
  if (!started) return false;
  if (async || loop) return true;
  // A synchronous play holds the game until the sound has ended; the idle step keeps
  // the window alive meanwhile.
  const std::int64_t end = NowMs() + wave->DurationMs();
  const std::int64_t give_up = end + kSoundOverrunMs;
  while (s.sound.Playing() && NowMs() < give_up) {
    IdleStep(static_cast<std::uint32_t>(std::clamp<std::int64_t>(end - NowMs(), 1, kSoundPollMs)));
  }
  return true;
}

std::string QtBackend::ResolvePath(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  return error ? name : (here / name).string();
}

plat::GameMeaning& QtBackend::Meaning() {
  return state_->meaning;
}

std::string QtBackend::ProgramPath() {
  const QString path = QCoreApplication::applicationFilePath();
  if (!path.isEmpty()) return path.toStdString();
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : exe.string();
}

}  // namespace qtui
