#include "platform/sim/sim_backend.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/dispatcher.h"
#include "platform/paint.h"

namespace sim {

namespace {
constexpr std::int64_t kDayMs = plat::kMillisecondsPerDay;
}  // namespace

SimBackend::SimBackend(std::string directory) : directory_(std::move(directory)) {}

void SimBackend::SetTimeOfDay(const plat::TimeOfDay& now) {
  const std::int64_t wanted = now.MillisecondOfDay();
  day_base_ms_ = static_cast<std::uint32_t>(((wanted - now_) % kDayMs + kDayMs) % kDayMs);
}

void SimBackend::SetTickCount(std::uint32_t now) {
  tick_base_ = now - static_cast<std::uint32_t>(now_);
}

std::uint32_t SimBackend::TickCount() {
  return tick_base_ + static_cast<std::uint32_t>(now_);
}

plat::TimeOfDay SimBackend::UtcTimeOfDay() {
  return plat::TimeOfDay::FromMillisecondOfDay(
      static_cast<std::uint32_t>((day_base_ms_ + now_) % kDayMs));
}

void SimBackend::IdleStep(std::uint32_t max_sleep_ms) {
  ++idle_steps;
  if (OnIdleStep) OnIdleStep();
  now_ += max_sleep_ms > 0 ? max_sleep_ms : 1;
  if (app_) app_->Events().EndWaitIfClosing();
}

plat::FrameExtents SimBackend::Frame(const plat::TForm& form) {
  return plat::FrameExtents{0, form.Menu ? menu_bar_height_ : 0};
}

void SimBackend::HandlerEnded() {
  if (app_) {
    if (plat::TForm* form = app_->Events().TakePendingClose()) CloseForm(*form);
  }
  ++presents;
  if (app_ && app_->MainForm) {
    const Rect changed = app_->MainForm->Canvas.TakeChanged();
    if (!changed.Empty()) last_presented = changed;
  }
  if (OnHandlerEnded) OnHandlerEnded();
}

void SimBackend::Invalidate(plat::TForm& form, const Rect& area) {
  Rect& pending = pending_paint_[&form];
  pending = plat::Union(pending, plat::Intersect(area, form.Canvas.Bounds()));
}

void SimBackend::RepaintNow(plat::TForm& form) {
  pending_paint_.erase(&form);
  if (app_) plat::PaintClientArea(app_->Events(), form, form.Canvas.Bounds());
}

bool SimBackend::DeliverOnePaint() {
  if (!app_ || !app_->Events().CanDeliver()) return false;
  for (auto it = pending_paint_.begin(); it != pending_paint_.end(); ++it) {
    if (it->second.Empty() || !it->first->Visible) continue;
    plat::TForm* form = it->first;
    const Rect area = it->second;
    pending_paint_.erase(it);
    plat::PaintClientArea(app_->Events(), *form, area);
    return true;
  }
  return false;
}

void SimBackend::Advance(std::int64_t ms) {
  if (!app_) {
    now_ += ms;
    return;
  }
  const std::int64_t target = now_ + ms;
  plat::Dispatcher& events = app_->Events();
  while (!closed_) {
    // Held input first, then paints, then timer ticks, as in the real backend.
    if (DeliverHeldInput()) continue;
    if (DeliverOnePaint()) continue;
    const auto due = events.NextTimerDue();
    if (!due || *due > target || !events.CanDeliver()) break;
    if (*due > now_) now_ = *due;
    events.DeliverDueTimer(now_);
  }
  if (now_ < target) now_ = target;
}

bool SimBackend::DeliverHeldInput() {
  if (held_input_.empty() || !app_ || !app_->Events().CanDeliver()) return false;
  std::function<void()> deliver = std::move(held_input_.front());
  held_input_.pop_front();
  deliver();
  return true;
}

void SimBackend::Input(std::function<void()> deliver) {
  plat::Dispatcher& events = app_->Events();
  if (events.CanDeliver()) {
    // Input held from before goes first.
    while (DeliverHeldInput()) {
    }
    if (!closed_) deliver();
    return;
  }
  held_input_.push_back(std::move(deliver));
}

void SimBackend::Press(plat::TBitBtn& button) {
  if (closed_ || !button.Usable()) return;
  // A click puts the keyboard on the button, as on the real window.
  if (plat::TForm* form = button.Form()) form->ActiveControl = &button;
  RunClick(button);
}

void SimBackend::RunClick(plat::TBitBtn& button) {
  if (!closed_ && button.Usable()) app_->Events().Run(button.OnClick);
}

bool SimBackend::Click(plat::TBitBtn& button) {
  // Judged at the moment it is made: a click on a greyed button does nothing, also
  // when the button is enabled again by the time the click would be delivered.
  if (closed_ || !app_ || !button.Usable()) return false;
  Input([this, &button] { Press(button); });
  return true;
}

bool SimBackend::PressKey(plat::TForm& form, char key) {
  if (closed_ || !app_) return false;
  // The buttons that could be used at the moment the key is made; where the key lands is
  // decided when it is delivered, as the real window hands a held key to the focus then.
  std::vector<plat::TBitBtn*> usable_then;
  for (plat::TBitBtn* button : form.ButtonsInTabOrder()) {
    if (button->Usable()) usable_then.push_back(button);
  }
  const auto was_usable = [usable_then](const plat::TBitBtn* button) {
    return std::find(usable_then.begin(), usable_then.end(), button) != usable_then.end();
  };
  if (key == '\t') {
    if (usable_then.empty()) return false;
    Input([&form, was_usable] {
      // On from the button the keyboard is on, round to the first; from none, the first.
      const std::vector<plat::TBitBtn*> order = form.ButtonsInTabOrder();
      const auto from = std::find(order.begin(), order.end(), form.FocusedButton());
      const std::size_t start = from == order.end() ? order.size() - 1 : from - order.begin();
      for (std::size_t step = 1; step <= order.size(); ++step) {
        plat::TBitBtn* next = order[(start + step) % order.size()];
        if (!next->Usable()) continue;
        if (was_usable(next)) form.ActiveControl = next;
        return;
      }
    });
    return true;
  }
  if (key == '\r' || key == ' ') {
    if (!form.FocusedButton() || !was_usable(form.FocusedButton())) return false;
    Input([this, &form, was_usable] {
      plat::TBitBtn* button = form.FocusedButton();
      // The focus is already there: the click's handler alone.
      if (button && was_usable(button)) RunClick(*button);
    });
    return true;
  }
  plat::TBitBtn* button = form.ButtonForKey(key);
  if (!button || !button->Usable()) return false;
  // A letter does not move the keyboard: the click's handler alone.
  Input([this, button] { RunClick(*button); });
  return true;
}

bool SimBackend::Choose(plat::TMenuItem& item) {
  const auto usable = [&item] {
    for (const plat::TMenuItem* i = &item; i; i = i->Parent()) {
      if (!i->Enabled || !i->Visible) return false;
    }
    return true;
  };
  if (closed_ || !app_ || !usable()) return false;
  const bool waiting = !app_->Events().CanDeliver();
  if (waiting && app_->MainForm && &item == app_->MainForm->CloseCommand) {
    RequestClose(*app_->MainForm);
    return true;
  }
  Input([this, &item, usable] {
    if (usable()) app_->Events().Run(item.OnClick);
  });
  return true;
}

void SimBackend::RequestClose(plat::TForm& form) {
  if (!app_ || closed_) return;
  if (app_->Events().CanDeliver()) {
    CloseForm(form);
  } else {
    app_->Events().CloseAfterHandler(form);
  }
}

void SimBackend::Expose(plat::TForm& form, const Rect& area) {
  Invalidate(form, area);
}

void SimBackend::CloseForm(plat::TForm& form) {
  if (!app_ || closed_) return;
  app_->Events().Run(form.OnClose);
  form.Visible = false;
  if (&form != app_->MainForm) return;
  closed_ = true;
  held_input_.clear();
  app_->Events().MainWindowClosed();
}

void SimBackend::ShowModal(plat::TForm& dialog) {
  modal_dialogs.push_back(dialog.Name);
  plat::Dispatcher::ModalScope modal(app_->Events());
  dialog.Visible = true;
  if (modal_script_) modal_script_(dialog);
  dialog.Visible = false;
}

void SimBackend::ShowErrorBox(const std::string& title, const plat::Message& message) {
  error_boxes.push_back(ErrorBox{now_, title, plat::WithFinalPeriod(message.Text()), message});
}

bool SimBackend::ShowHelp(const std::string& path, const std::string& title, int command,
                          int data) {
  help_requests.push_back(HelpRequest{path, title, command, data});
  return true;
}

void SimBackend::RunMessageLoop(plat::TForm& main_form) {
  closed_ = false;  // a program started anew on this backend
  main_form.Visible = true;
  Invalidate(main_form, main_form.Canvas.Bounds());
  RunPending();
}

bool SimBackend::PlaySound(const std::string& path, bool loop, bool async) {
  const bool ok = sound_device.Start(path, loop);
  SoundPlay& play = sound_device.plays.back();
  play.async = async;
  if (OnSoundStarted) OnSoundStarted(play);
  // A synchronous play holds the game for the sound's length (a looping one would
  // never return; the game plays none).
  if (ok && !async && !loop) now_ += play.length;
  return ok;
}

std::string SimBackend::ResolvePath(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  return directory_ + "/" + name;
}

}  // namespace sim
