#pragma once
// Finding sounds in a stream of samples: a burst begins at the first sample louder than
// the threshold after a silence and ends with the last loud one before the next silence
// of at least `gap` samples. The same rule finds a sound in its file (where it begins
// after its own lead-in of silence) and in a recording, so the two can be compared.

#include <cstdint>
#include <functional>
#include <vector>

namespace bench {

struct Burst {
  std::int64_t first = 0;  // index of the first loud sample
  std::int64_t last = 0;   // index of the last loud one
};

class BurstFinder {
 public:
  // `done` is called with each burst once the silence after it is long enough.
  BurstFinder(float threshold, std::int64_t gap, std::function<void(const Burst&)> done)
      : threshold_(threshold), gap_(gap), done_(std::move(done)) {}
  // Takes the next samples (one channel), numbered on from the last ones.
  void Feed(const float* samples, std::size_t count);
  // Ends the stream: reports a burst still open.
  void Finish();

 private:
  float threshold_;
  std::int64_t gap_;
  std::function<void(const Burst&)> done_;
  std::int64_t at_ = 0;
  bool open_ = false;
  Burst burst_;
};

// The bursts in a WAV file's first channel (16-bit PCM, as the game's sounds are), in
// samples of the file's own rate; empty when the file cannot be read.
std::vector<Burst> BurstsInWav(const char* path, float threshold, double gap_seconds, int& rate);

}  // namespace bench
