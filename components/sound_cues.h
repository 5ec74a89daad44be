#pragma once
// The game's seven sound cues. Every part of the game plays a sound by its cue through
// PlayCue, which maps it to one of the window's seven wave players:
//
//   cue            player        sound         waits for its end
//   kStop          PlayerWave1   stop.wav      no   a cell comes to rest
//   kBet           PlayerWave2   bet.wav       yes  each line bet
//   kStart         PlayerWave3   start.wav     no   START accepted
//   kPay           PlayerWave4   pay.wav       no   each credit counted in
//   kPayEnd        PlayerWave5   payend.wav    no   the count-out's closing tick
//   kBigFanfare    PlayerWave6   fan1.wav      yes  fanfare of a win with symbol 5 or 7
//   kBonusFanfare  PlayerWave7   fan2.wav      yes  fanfare of symbol 3; the end of the intro

#include <array>

#include "components/WavePlay.h"

enum class Cue : int { kStop, kBet, kStart, kPay, kPayEnd, kBigFanfare, kBonusFanfare };
inline constexpr int kCueCount = static_cast<int>(Cue::kBonusFanfare) + 1;

using CuePlayerSet = std::array<TPlayerWave*, kCueCount>;

// Gives the seven players the settings of the window's design.
void ConfigureCuePlayers(const CuePlayerSet& players);

// Plays a cue and ignores whether it could; a value outside the seven does nothing.
void PlayCue(const CuePlayerSet& players, Cue cue);
