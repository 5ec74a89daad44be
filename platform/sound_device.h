#pragma once
// A sound device: what the real backend plays the game's sounds on, chosen apart from
// the windows (the program entry gives the backend one). One sound sounds at a time: a
// start cuts off whatever still plays. A device may hold the system's audio output only
// while sounds play and for a while after, so that a game at rest wakes no audio thread
// and holds no stream; its owner asks when to let it go and tells it to then.
//
// The headless backend records every play instead (with its virtual time), by the same
// promises, so a headless test of the game's sounds says something true of the device.

#include <cstdint>
#include <string>

namespace plat {

class SoundDevice {
 public:
  virtual ~SoundDevice() = default;

  // Starts the WAV file at `path` (looping until cut off, if `loop`), cutting off what
  // plays, and takes the audio output first if the device does not hold it. False when
  // there is no audio output or the file cannot be played whole; that never stops the
  // game.
  virtual bool Start(const std::string& path, bool loop) = 0;
  // Whether the sound last started is still sounding.
  virtual bool Playing() const = 0;
  // Cuts off what sounds; nothing when nothing does.
  virtual void Stop() = 0;

  // Whether the device holds the audio output now.
  virtual bool Open() const = 0;
  // When, on the steady clock in milliseconds, the device may let the output go if
  // nothing sounds by then; -1 while it holds none.
  virtual std::int64_t CloseDueMs() const = 0;
  // Lets the output go if the device has been silent long enough; else nothing.
  virtual void CloseIfSilent() = 0;
};

}  // namespace plat
