#pragma once
// What the real backend keeps on the Qt side: the application object, the event-loop
// timers that wake the dispatcher and end the idle step's sleep, the windows of the
// forms, the input hold, the help window and the sound device. Only platform/qt sees it.

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "platform/application.h"
#include "platform/qt/accessible_game.h"
#include "platform/qt/form_window.h"
#include "platform/qt/help_window.h"
#include "platform/qt/input_hold.h"
#include "platform/qt/late_alt_guard.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/step_alarm.h"
#include "platform/qt/translator_loader.h"
#include "platform/sound_device.h"

namespace qtui {

// A timer's interval in milliseconds as QTimer takes it: never negative, never past int.
inline int ClampToInt(std::int64_t ms) {
  return static_cast<int>(std::clamp<std::int64_t>(ms, 0, INT_MAX));
}

class QtBackend::State : public FormWindowEvents {
 public:
  State(QtBackend& backend, int& argc, char** argv, plat::SoundDevice& sound);
  ~State() override;

  FormWindow* WindowOf(const plat::TForm& form) const;
  // The form whose top-level window `window` is, if any.
  FormWindow* WindowOf(const QWindow* window) const;
  // Whether `event`, coming to `window` while the game is busy, is held for the game.
  bool HoldsInput(QWindow* window, const QEvent& event) const;
  // A handler runs outside any modal loop: the game is busy.
  bool GameBusy() const;
  // The buttons and menu items that a click or key could use at this moment.
  UsableControls UsableNow() const;
  static bool Usable(const plat::TBitBtn& b) { return b.Usable(); }
  static bool Usable(const plat::TMenuItem& item) {
    for (const plat::TMenuItem* i = &item; i; i = i->Parent()) {
      if (!i->Enabled || !i->Visible) return false;
    }
    return true;
  }
  // Times the closing of the sound device after the last sound.
  void ArmSoundClose();

  // FormWindowEvents
  void ButtonClicked(plat::TBitBtn& button) override;
  void ButtonFocused(plat::TBitBtn& button) override;
  void MenuChosen(plat::TMenuItem& item) override;
  void CloseRequested(plat::TForm& form) override;

  QtBackend& backend;
  // Read before the application object is made, which sets the C library's locale.
  DesktopLanguages languages;
  // Declared first so that it goes last: every widget and timer needs it.
  std::unique_ptr<QApplication> app;
  TranslatorLoader translations;
  plat::SoundDevice& sound;
  QTimer pump;         // wakes the dispatcher when an event falls due
  StepAlarm alarm;     // ends the idle step's sleep on the tick
  QTimer wake;         // ends it where the kernel gave no alarm
  QTimer sound_close;  // closes the sound device once it has been silent a while
  std::unique_ptr<InputHold> hold;
  LateAltGuard late_alt;  // a screen reader's late copy of Alt leaves the menu open
  std::map<const plat::TForm*, std::unique_ptr<FormWindow>> windows;
  std::unique_ptr<HelpWindow> help;
  AccessibleGame meaning;  // what a screen reader is told of the game window
  std::map<plat::TForm*, plat::Rect> pending_paint;
  std::deque<std::function<void()>> deferred;
  QtBackend::ErrorBoxHook error_box_hook;
  plat::TApplication* application = nullptr;
  int menu_bar_height = 0;
  bool closed = false;
};

}  // namespace qtui
