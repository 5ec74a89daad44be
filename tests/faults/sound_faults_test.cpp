// A sound the game cannot play never changes the game: each of the seven sounds missing,
// garbage, a header claiming a rate no sound has, or far larger than any sound of the game,
// and one scripted game (New game, three bets, a spin at a fixed moment, its count-out)
// ends exactly as it does with every sound in place.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

void PutLittleEndian32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

struct Outcome {
  GameState::Cells symbols;
  std::int32_t credits, hiscore, lines;
  bool start_enabled;
  std::size_t error_boxes;
  bool operator==(const Outcome&) const = default;
};

Outcome PlayOneSpin(GameFixture& fx) {
  fx.NewGameAndFill();
  for (int i = 0; i < 3; ++i) fx.sim.Click(fx.form().BitBtn2);
  fx.sim.SetTimeOfDay({12, 34, 56, 789});  // the same draw in every run
  fx.sim.Click(fx.form().BitBtn3);
  fx.sim.Advance(400 * 155);  // any count-out is over by then
  const GameState& s = fx.state();
  return {s.CellSymbol,
          s.Credits,
          s.HiScore,
          s.BetLines,
          fx.form().BitBtn3.Enabled,
          fx.sim.error_boxes.size()};
}

TEST(SoundFaults, AMissingOrGarbageSoundChangesNothingInTheGame) {
  GameFixture reference;
  const Outcome expected = PlayOneSpin(reference);
  EXPECT_EQ(expected.error_boxes, 0u);
  for (const char* name :
       {"stop.wav", "bet.wav", "start.wav", "pay.wav", "payend.wav", "fan1.wav", "fan2.wav"}) {
    std::int64_t time_without_it = 0;
    for (const char* fault : {"missing", "garbage", "at 1 Hz", "of 362 MB"}) {
      SCOPED_TRACE(std::string(name) + " " + fault);
      GameFixture fx({.show = false});
      if (fault == std::string("garbage")) {
        testing_support::WriteBytes(fx.dir.File(name), {'R', 'I', 'F', 'F', 0xFF, 0xFF, 'W'});
      } else if (fault == std::string("at 1 Hz")) {
        // 144 bytes that would hold a synchronous sound (BET, a fanfare) for 100 s.
        auto wav = testing_support::EncodeSilentWav(0);
        wav.resize(wav.size() + 100);
        PutLittleEndian32(wav, 4, static_cast<std::uint32_t>(wav.size() - 8));
        PutLittleEndian32(wav, 24, 1);  // samples a second
        PutLittleEndian32(wav, 28, 2);  // bytes a second
        PutLittleEndian32(wav, 40, 100);
        testing_support::WriteBytes(fx.dir.File(name), wav);
      } else if (fault == std::string("of 362 MB")) {
        // 59 s of 192 kHz, 8 channels of floats, within every other limit; the samples
        // are a hole in the file, so the test writes only its header.
        auto wav = testing_support::EncodeSilentWav(0);
        const std::uint32_t samples = 59u * 192000 * 8 * 4;
        PutLittleEndian32(wav, 4, static_cast<std::uint32_t>(wav.size() - 8 + samples));
        wav[20] = 3;  // IEEE float
        wav[22] = 8;  // channels
        PutLittleEndian32(wav, 24, 192000);
        PutLittleEndian32(wav, 28, 192000 * 32);
        wav[32] = 32;  // bytes a frame
        wav[34] = 32;  // bits a sample
        PutLittleEndian32(wav, 40, samples);
        testing_support::WriteBytes(fx.dir.File(name), wav);
        ASSERT_EQ(::truncate(fx.dir.File(name).c_str(), static_cast<off_t>(wav.size() + samples)),
                  0);
      } else {
        std::remove(fx.dir.File(name).c_str());
      }
      fx.Start();
      const std::int64_t started = fx.sim.NowMs();
      EXPECT_EQ(PlayOneSpin(fx), expected);
      // A sound that cannot be played holds the game no longer than a missing one.
      if (time_without_it == 0) time_without_it = fx.sim.NowMs() - started;
      EXPECT_EQ(fx.sim.NowMs() - started, time_without_it);
      for (const auto& play : fx.sim.sounds) {
        if (play.name == name) {
          EXPECT_FALSE(play.ok);
        }
      }
    }
  }
}

TEST(SoundFaults, AMissingHelpFileChangesNothingInTheGame) {
  GameFixture fx;
  std::remove(fx.dir.File("ZANDORIK.HLP").c_str());
  fx.NewGameAndFill();
  const GameState before = fx.state();
  fx.sim.Choose(fx.form().K2);
  ASSERT_EQ(fx.sim.help_requests.size(), 1u);  // the help window reports the file missing
  EXPECT_EQ(fx.state().Credits, before.Credits);
  EXPECT_TRUE(fx.sim.error_boxes.empty());
  EXPECT_TRUE(fx.form().BitBtn2.Enabled);
}

}  // namespace
