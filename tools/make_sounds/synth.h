#pragma once
// A small additive synthesiser: tones made of partials under an envelope, and filtered
// noise bursts, mixed into one mono buffer.

#include <cstdint>
#include <vector>

namespace sound {

inline constexpr int kSampleRate = 44100;

using Buffer = std::vector<float>;

Buffer Silence(double seconds);

// One component of a tone: its frequency as a multiple of the tone's, its gain, and the
// time constant of its own exponential decay in seconds (0: it does not decay).
struct Partial {
  double ratio = 1;
  double gain = 1;
  double decay = 0;
};

struct Tone {
  double frequency = 440;
  double start = 0;   // seconds
  double length = 0;  // seconds, release included
  double gain = 1;
  double attack = 0.004;
  double release = 0.03;
  std::vector<Partial> partials{{1, 1, 0}};
  // The frequency glides exponentially to this one over the tone's length (0: none).
  double glide_to = 0;
  // Vibrato, as a fraction of the frequency, fading in after `vibrato_delay`.
  double vibrato_depth = 0;
  double vibrato_rate = 0;
  double vibrato_delay = 0;
  // Brass-like onset: partial n comes in with the time constant bloom x n (0: at once),
  // and the pitch rises into the note from `scoop` (a fraction) below it.
  double bloom = 0;
  double scoop = 0;
};

void AddTone(Buffer& out, const Tone& tone);

// A burst of noise, band-limited by a one-pole low-pass and high-pass, rising over
// `attack` and decaying with the time constant `decay`.
struct NoiseBurst {
  double start = 0;
  double length = 0;
  double gain = 1;
  double attack = 0.001;
  double decay = 0.01;
  double lowpass_hz = 8000;
  double highpass_hz = 100;
  std::uint32_t seed = 1;
};

void AddNoise(Buffer& out, const NoiseBurst& burst);

// Scales the buffer so that its loudest sample reaches `peak` (below 1: no clipping).
void Normalise(Buffer& buffer, double peak);

// Fades the first and last `seconds` in and out, so that the sound starts and ends at
// silence without a click.
void FadeEdges(Buffer& buffer, double seconds);

// Timbres shared by several cues.
std::vector<Partial> BellPartials(double decay);
std::vector<Partial> BrassPartials();

}  // namespace sound
