#pragma once
// The headless sound device: nothing sounds, every start is recorded with the virtual
// time it began at, and a sound plays for its file's own length in virtual time.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sound_device.h"

namespace sim {

struct SoundPlay {
  std::int64_t at = 0;  // virtual time the play began
  std::string name;     // the file name without its directory
  bool loop = false;
  bool async = false;        // noted by the backend, which knows how the game waits
  bool ok = false;           // whether it could be played
  std::uint32_t length = 0;  // the sound's length in ms (0 when it failed)
};

class SimSound final : public plat::SoundDevice {
 public:
  // Reads the virtual time from `now`.
  explicit SimSound(const std::int64_t& now) : now_(now) {}

  // A file that is not a whole, playable WAV is a failed play, recorded as such.
  bool Start(const std::string& path, bool loop) override;
  bool Playing() const override;
  void Stop() override {
    playing_until_ = now_;
    looping_ = false;
  }
  // The device stays open two seconds of virtual time after the last sound.
  bool Open() const override { return open_; }
  std::int64_t CloseDueMs() const override;
  void CloseIfSilent() override;

  std::vector<SoundPlay> plays;

 private:
  const std::int64_t& now_;
  std::int64_t playing_until_ = 0;
  bool looping_ = false;
  bool open_ = false;
};

}  // namespace sim
