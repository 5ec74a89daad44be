/*
 * Synthesises the game's sound cues from tones and filtered noise. Each maker starts with a silent
 * buffer of fixed length, adds its layers at given start times in seconds, and passes the result
 * through a shared finishing step. Small instrument helpers for thumps, bells, brass and drums
 * wrap the tone and noise generators with preset envelopes. The makers are reached through one
 * table that pairs each with a file name.
 */
#include "tools/make_sounds/cues.h"

#include <cmath>

namespace sound {
namespace {

double Note(int midi) {
  // Equal temperament around note 69 at 440 Hz. Twelve steps double the frequency, so 81 gives 880
  // and 57 gives 220.
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

enum : int {
  C3 = 48,
  G4 = 67,
  C5 = 72,
  D5 = 74,
  E5 = 76,
  F5 = 77,
  G5 = 79,
  A5 = 81,
  B5 = 83,
  C6 = 84,
  D6 = 86,
  E6 = 88,
  F6 = 89,
  G6 = 91,
  C7 = 96,
  E7 = 100
};

// A low, damped thud with a falling pitch: a reel hitting its stop.
void AddThump(Buffer& b, double at, double from_hz, double to_hz, double decay, double gain) {
  AddTone(b, {.frequency = from_hz,
              .start = at,
              .length = decay * 4,
              .gain = gain,
              .attack = 0.001,
              .release = decay,
              .partials = {{1, 1, decay}, {2, 0.3, decay / 2}},
              .glide_to = to_hz});
}

void AddBell(Buffer& b, int midi, double at, double length, double decay, double gain) {
  AddTone(b, {.frequency = Note(midi),
              .start = at,
              .length = length,
              .gain = gain,
              .attack = 0.001,
              .release = std::min(0.15, length / 3),
              .partials = BellPartials(decay)});
}

// The held flag suits a note to a closing chord: it lengthens the release from 0.04 to 0.45 and
// turns on the vibrato, whose depth is otherwise zero.
void AddBrass(Buffer& b, int midi, double at, double length, double gain, bool held = false) {
  AddTone(b, {.frequency = Note(midi),
              .start = at,
              .length = length,
              .gain = gain,
              .attack = 0.018,
              .release = held ? 0.45 : 0.04,
              .partials = BrassPartials(),
              .vibrato_depth = held ? 0.006 : 0,
              .vibrato_rate = 5.5,
              .vibrato_delay = 0.2,
              .bloom = 0.006,
              .scoop = 0.02});
}

// Takes its own copy of the buffer. The fade runs after the level is set, so it works on the final
// samples.
Buffer Finish(Buffer b, double peak) {
  Normalise(b, peak);
  FadeEdges(b, 0.002);
  return b;
}

// Cue 0: a reel comes to rest. A short wooden thunk with a click on top.
Buffer MakeStop() {
  Buffer b = Silence(0.16);
  AddThump(b, 0, 150, 60, 0.035, 1.0);
  AddNoise(b, {.start = 0,
               .length = 0.03,
               .gain = 0.7,
               .attack = 0.0005,
               .decay = 0.005,
               .lowpass_hz = 3500,
               .highpass_hz = 400,
               .seed = 7});
  AddTone(b, {.frequency = 820,
              .start = 0,
              .length = 0.05,
              .gain = 0.3,
              .attack = 0.0005,
              .release = 0.02,
              .partials = {{1, 1, 0.012}, {2.3, 0.5, 0.008}}});
  return Finish(b, 0.8);
}

// Cue 1: a line is bet. A two-note coin blip; its length paces the automatic bet.
Buffer MakeBet() {
  // The notes overlap slightly: the first ends at 0.052 and the second starts at 0.048, ending at
  // 0.125 with the buffer. Changing the length here changes the pace of the automatic bet.
  Buffer b = Silence(0.125);
  const std::vector<Partial> blip = {{1, 1, 0}, {3, 0.28, 0}, {5, 0.1, 0}};
  AddTone(b, {.frequency = Note(G6),
              .start = 0,
              .length = 0.052,
              .gain = 0.6,
              .attack = 0.002,
              .release = 0.01,
              .partials = blip});
  // A copy, so that setting the decay leaves the first note's partials as they were.
  std::vector<Partial> ring = blip;
  for (Partial& p : ring) p.decay = 0.045;
  AddTone(b, {.frequency = Note(C7),
              .start = 0.048,
              .length = 0.077,
              .gain = 0.65,
              .attack = 0.002,
              .release = 0.03,
              .partials = ring});
  return Finish(b, 0.42);
}

// Cue 2: START. The lever's ratchet, the clunk at the bottom of its travel, and the
// reels starting to whirr.
Buffer MakeStart() {
  Buffer b = Silence(0.75);
  double t = 0.02;
  double gap = 0.065;
  for (int k = 0; k < 8; ++k) {
    AddNoise(b, {.start = t,
                 .length = 0.02,
                 .gain = 0.45,
                 .attack = 0.0003,
                 .decay = 0.003,
                 .lowpass_hz = 7000,
                 .highpass_hz = 1500,
                 .seed = static_cast<std::uint32_t>(11 + k)});
    AddTone(b, {.frequency = 2500.0 + 60 * k,
                .start = t,
                .length = 0.02,
                .gain = 0.18,
                .attack = 0.0003,
                .release = 0.008,
                .partials = {{1, 1, 0.005}}});
    t += gap;
    // Each gap is a tenth shorter than the last, so the clicks speed up: 0.02, 0.085, 0.1435 and
    // so on. After the eighth, t is about 0.39, where a ninth would fall, and the clunk follows at
    // about 0.40.
    gap *= 0.9;
  }
  AddThump(b, t + 0.01, 130, 50, 0.06, 1.0);
  AddNoise(b, {.start = t + 0.01,
               .length = 0.06,
               .gain = 0.5,
               .attack = 0.0005,
               .decay = 0.015,
               .lowpass_hz = 1500,
               .highpass_hz = 150,
               .seed = 5});
  AddNoise(b, {.start = t + 0.05,
               .length = 0.75 - t - 0.05,
               .gain = 0.35,
               .attack = 0.08,
               .decay = 0.12,
               .lowpass_hz = 1400,
               .highpass_hz = 250,
               .seed = 9});
  return Finish(b, 0.8);
}

// Cue 3: one credit counted in. A small coin ding, over before the next tick.
Buffer MakePay() {
  Buffer b = Silence(0.1);
  AddBell(b, E7, 0, 0.1, 0.03, 1.0);
  // A fainter tone a fifth above the bell, ending at 0.094, inside the 0.1 second buffer.
  AddTone(b, {.frequency = Note(E7) * 1.5,
              .start = 0.004,
              .length = 0.09,
              .gain = 0.3,
              .attack = 0.001,
              .release = 0.03,
              .partials = {{1, 1, 0.02}}});
  return Finish(b, 0.55);
}

// Cue 4: the count-out has ended. A rising chime of four bells.
Buffer MakePayEnd() {
  const double length = 1.1;
  Buffer b = Silence(length);
  const int notes[] = {C6, E6, G6, C7};
  for (int i = 0; i < 4; ++i) {
    const double at = 0.09 * i;
    // The bells start 0.09 apart but share one end: the last starts at 0.27 and lasts 0.83, up to
    // the buffer's end at 1.1.
    AddBell(b, notes[i], at, length - at, 0.32, i == 3 ? 0.9 : 0.7);
  }
  return Finish(b, 0.75);
}

// A short drum hit under a fanfare.
void AddDrum(Buffer& b, double at, double gain) {
  AddThump(b, at, 110, 55, 0.09, gain);
  AddNoise(b, {.start = at,
               .length = 0.25,
               .gain = gain * 0.35,
               .attack = 0.001,
               .decay = 0.06,
               .lowpass_hz = 5000,
               .highpass_hz = 300,
               .seed = 21});
}

// Cue 5: a big win (BAR or seven). A brass fanfare rising to a held chord.
Buffer MakeFanfareBigWin() {
  // The call's last note runs from 0.86 for 0.12 seconds and ends just as the chord enters at
  // 0.98. If the call's timing changes, hold_at has to move with it.
  const double hold_at = 0.98, hold = 1.6;
  Buffer b = Silence(hold_at + hold + 0.05);
  const struct {
    double at, length;
    int note;
  } call[] = {{0.00, 0.12, G4}, {0.12, 0.12, C5}, {0.24, 0.12, E5},
              {0.36, 0.36, G5}, {0.74, 0.12, E5}, {0.86, 0.12, G5}};
  for (const auto& n : call) AddBrass(b, n.note, n.at, n.length, 1.0);
  AddBrass(b, C6, hold_at, hold, 1.0, true);
  for (int note : {C5, E5, G5}) AddBrass(b, note, hold_at, hold, 0.32, true);
  AddBrass(b, C3, hold_at, hold, 0.5, true);
  AddDrum(b, 0.0, 0.8);
  AddDrum(b, 0.36, 0.6);
  AddDrum(b, hold_at, 1.0);
  const int sparkle[] = {C7, E7, C7, E7, C7 + 7, C7 + 12};
  // The last bell starts at 1.39 and ends at 2.29, before the chord stops at 2.58.
  for (int i = 0; i < 6; ++i) AddBell(b, sparkle[i], hold_at + 0.06 + 0.07 * i, 0.9, 0.2, 0.18);
  return Finish(b, 0.8);
}

// Cue 6: the bonus game (and the end of the intro). Bells and brass climbing through
// three chords to a bright final one.
Buffer MakeFanfareBonus() {
  const double final_at = 1.08, final_length = 1.1;
  Buffer b = Silence(final_at + final_length + 0.05);
  const int runs[3][4] = {{C5, E5, G5, C6}, {F5, A5, C6, F6}, {G5, B5, D6, G6}};
  for (int r = 0; r < 3; ++r)
    for (int i = 0; i < 4; ++i) {
      // The last run note starts at 0.975, and its brass ends at 1.055, just before the final
      // chord at 1.08. The bells, an octave higher and 0.3 long, ring on into it.
      const double at = 0.36 * r + 0.085 * i;
      AddBell(b, runs[r][i] + 12, at, 0.3, 0.12, 0.35);
      AddBrass(b, runs[r][i], at, 0.08, 0.7);
    }
  for (int note : {C6, E6, G6}) AddBrass(b, note, final_at, final_length, 0.45, true);
  AddBrass(b, C5, final_at, final_length, 0.4, true);
  AddBrass(b, C3, final_at, final_length, 0.45, true);
  // Alternates C7 and G6. The integer division i / 4 is 0 until the fifth bell, which it lifts an
  // octave above C7.
  for (int i = 0; i < 5; ++i)
    AddBell(b, (i % 2 ? G6 : C7) + 12 * (i / 4), final_at + 0.05 * i, 0.9, 0.25, 0.2);
  AddDrum(b, 0.0, 0.6);
  AddDrum(b, final_at, 0.9);
  return Finish(b, 0.8);
}

}  // namespace

const std::vector<Cue>& AllCues() {
  // Built on the first call and shared by later ones. An entry's position matches its cue number,
  // so the order matters. The entries name the makers without calling them, so nothing is
  // synthesised here.
  static const std::vector<Cue> cues = {
      {"stop.wav", MakeStop},        {"bet.wav", MakeBet},       {"start.wav", MakeStart},
      {"pay.wav", MakePay},          {"payend.wav", MakePayEnd}, {"fan1.wav", MakeFanfareBigWin},
      {"fan2.wav", MakeFanfareBonus}};
  return cues;
}

}  // namespace sound
