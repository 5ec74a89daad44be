#pragma once
// The game's seven sound cues. Every part of the game plays a sound by its cue number
// through PlayCue, which maps it to one of the window's seven wave players:
//
//   cue  player        sound         waits for its end
//   0    PlayerWave1   stop.wav      no   a cell comes to rest
//   1    PlayerWave2   bet.wav       yes  each line bet
//   2    PlayerWave3   start.wav     no   START accepted
//   3    PlayerWave4   pay.wav       no   each credit counted in
//   4    PlayerWave5   payend.wav    no   the count-out's closing tick
//   5    PlayerWave6   fan1.wav      yes  fanfare of a win with symbol 5 or 7
//   6    PlayerWave7   fan2.wav      yes  fanfare of symbol 3; the end of the intro

#include <array>

#include "components/WavePlay.h"

using CuePlayerSet = std::array<TPlayerWave*, 7>;

// Gives the seven players the settings of the window's design.
void ConfigureCuePlayers(const CuePlayerSet& players);

// Plays cue 0 to 6 and ignores whether it could; any other number does nothing.
void PlayCue(const CuePlayerSet& players, int cue);
