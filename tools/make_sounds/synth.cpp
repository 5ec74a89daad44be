/*
 * Tones and noise bursts are computed sample by sample and added to the caller's buffer, so sounds
 * that overlap in time are mixed. Silence fixes the buffer's length beforehand, and whatever falls
 * outside it is dropped. Nothing limits the sum while mixing: Normalise rescales the whole buffer
 * and FadeEdges its two ends, so both belong after the last addition.
 */
#include "tools/make_sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

int SampleAt(double seconds) {
  return static_cast<int>(std::lround(seconds * kSampleRate));
}

// The envelope of a tone at time t into it: a linear rise, a sustain, a linear release
// over the last `release` seconds.
double Envelope(double t, double length, double attack, double release) {
  if (t < 0 || t >= length) return 0;
  double level = 1;
  if (attack > 0 && t < attack) level = t / attack;
  const double until_end = length - t;
  // The lower of the two ramps wins where attack and release overlap: with length 0.02, attack
  // 0.01 and release 0.02, t = 0.005 gives min(0.5, 0.75) = 0.5.
  if (release > 0 && until_end < release) level = std::min(level, until_end / release);
  return level;
}

// A repeatable noise source, so that the generated files are the same at every run.
class NoiseSource {
 public:
  // A zero state would stay zero through every shift and xor, so seed 0 is replaced by 1 and gives
  // the same noise as seed 1.
  explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 1) {}
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_;
};

}  // namespace

Buffer Silence(double seconds) {
  return Buffer(static_cast<std::size_t>(SampleAt(seconds)), 0.f);
}

void AddTone(Buffer& out, const Tone& tone) {
  const int first = SampleAt(tone.start);
  const int count = SampleAt(tone.length);
  // Each partial's phase is summed step by step because the frequency changes during the tone;
  // sin(2 pi f t) with a varying f would jump in phase.
  std::vector<double> phase(tone.partials.size(), 0.0);
  for (int i = 0; i < count; ++i) {
    const int at = first + i;
    if (at < 0 || at >= static_cast<int>(out.size())) continue;
    const double t = static_cast<double>(i) / kSampleRate;
    double f = tone.frequency;
    // Equal times give equal ratios: from 400 to 800 Hz, the middle of the tone is at 400 x
    // sqrt(2), about 566 Hz.
    if (tone.glide_to > 0) f *= std::pow(tone.glide_to / tone.frequency, t / tone.length);
    if (tone.scoop > 0) f *= 1 - tone.scoop * std::exp(-t / 0.025);
    if (tone.vibrato_depth > 0 && t > tone.vibrato_delay) {
      const double fade_in = std::min(1.0, (t - tone.vibrato_delay) / 0.15);
      f *= 1 + tone.vibrato_depth * fade_in * std::sin(kTwoPi * tone.vibrato_rate * t);
    }
    double sample = 0;
    for (std::size_t k = 0; k < tone.partials.size(); ++k) {
      const Partial& p = tone.partials[k];
      const double pf = f * p.ratio;
      // Partials from 19845 Hz up are left out, since beyond half the sample rate they would fold
      // back as false lower tones.
      if (pf >= kSampleRate * 0.45) continue;
      phase[k] += kTwoPi * pf / kSampleRate;
      const double decay = p.decay > 0 ? std::exp(-t / p.decay) : 1.0;
      const double bloom = tone.bloom > 0 ? 1 - std::exp(-t / (tone.bloom * p.ratio)) : 1.0;
      sample += p.gain * decay * bloom * std::sin(phase[k]);
    }
    out[at] += static_cast<float>(tone.gain * Envelope(t, tone.length, tone.attack, tone.release) *
                                  sample);
  }
}

void AddNoise(Buffer& out, const NoiseBurst& burst) {
  NoiseSource noise(burst.seed);
  const double lp = 1 - std::exp(-kTwoPi * burst.lowpass_hz / kSampleRate);
  const double hp = std::exp(-kTwoPi * burst.highpass_hz / kSampleRate);
  double low = 0, prev_in = 0, high = 0;
  const int first = SampleAt(burst.start);
  const int count = SampleAt(burst.length);
  for (int i = 0; i < count; ++i) {
    const int at = first + i;
    const double t = static_cast<double>(i) / kSampleRate;
    // The generator and both filters also run for samples outside the buffer, so a burst that
    // starts before it enters with the filter state it would have had anyway.
    low += lp * (noise.Next() - low);
    high = hp * (high + low - prev_in);
    prev_in = low;
    if (at < 0 || at >= static_cast<int>(out.size())) continue;
    const double rise = burst.attack > 0 ? std::min(1.0, t / burst.attack) : 1.0;
    const double fall = burst.decay > 0 ? std::exp(-t / burst.decay) : 1.0;
    // The exponential decay never reaches zero, so the last 3 ms are also ramped down linearly to
    // avoid a click at the cut.
    const double tail = std::min(1.0, (burst.length - t) / 0.003);
    out[at] += static_cast<float>(burst.gain * rise * fall * tail * high);
  }
}

void Normalise(Buffer& buffer, double peak) {
  float loudest = 0;
  for (float s : buffer) loudest = std::max(loudest, std::abs(s));
  // A silent or empty buffer stays as it is; scaling it would divide by zero.
  if (loudest <= 0) return;
  const float scale = static_cast<float>(peak / loudest);
  for (float& s : buffer) s *= scale;
}

void FadeEdges(Buffer& buffer, double seconds) {
  // At most half the buffer is faded at each end, so the two fades never overlap. With n = 0 the
  // loop does not run, and neither does its division by n.
  const int n = std::min<int>(SampleAt(seconds), static_cast<int>(buffer.size()) / 2);
  for (int i = 0; i < n; ++i) {
    const float g = static_cast<float>(i) / n;
    buffer[i] *= g;
    buffer[buffer.size() - 1 - i] *= g;
  }
}

// Higher partials die away sooner, so the tone grows duller as it rings: with decay 1 the top one
// has a time constant of 0.15 s.
std::vector<Partial> BellPartials(double decay) {
  // Slightly stretched partials give the metallic shimmer of a small bell.
  return {{1.0, 1.0, decay},
          {2.01, 0.45, decay * 0.6},
          {3.03, 0.22, decay * 0.4},
          {4.17, 0.12, decay * 0.25},
          {5.43, 0.06, decay * 0.15}};
}

std::vector<Partial> BrassPartials() {
  std::vector<Partial> partials;
  const double gains[] = {1.0, 0.75, 0.55, 0.42, 0.3, 0.2, 0.13, 0.08, 0.05};
  for (int n = 1; n <= 9; ++n) partials.push_back({static_cast<double>(n), gains[n - 1], 0});
  return partials;
}

}  // namespace sound
