/*
 * Plays a sound by arithmetic on the virtual clock: a start that can read its file sets the moment
 * the sound ends, and the later questions compare the clock with it.
 */
#include "platform/sim/sim_sound.h"

#include <algorithm>

#include "platform/wav_reader.h"

namespace sim {

namespace {
constexpr std::int64_t kCloseAfterSilenceMs = 2000;

std::string BaseName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

bool SimSound::Start(const std::string& path, bool loop) {
  SoundPlay play{now_, BaseName(path), loop, false, false, 0};
  if (const auto info = plat::ReadWaveFile(path)) {
    play.ok = true;
    play.length = info->DurationMs();
    open_ = true;
    playing_until_ = now_ + play.length;
    looping_ = loop;
  }
  // Failed starts are pushed too, since the backend takes plays.back() right after the call.
  plays.push_back(play);
  return play.ok;
}

bool SimSound::Playing() const {
  return open_ && (looping_ || now_ < playing_until_);
}

std::int64_t SimSound::CloseDueMs() const {
  if (!open_) return -1;
  // A sound ending at 5000 gives 7000; a looping one past its first round counts from now.
  return (Playing() ? std::max(playing_until_, now_) : playing_until_) + kCloseAfterSilenceMs;
}

void SimSound::CloseIfSilent() {
  if (open_ && !Playing() && now_ >= CloseDueMs()) open_ = false;
}

}  // namespace sim
