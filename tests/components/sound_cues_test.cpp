/*
 * Checks the game's sounds at two levels: the wave player alone, for the flags it builds and the
 * sources it refuses, and the form's cues played through a whole game fixture. The simulated
 * backend logs each sound with its name, time and outcome, and its clock moves on only while a
 * synchronous sound holds the caller. Lengths of sounds can therefore be checked exactly, without
 * real waiting.
 */
#include <gtest/gtest.h>

#include "app/zandorik40.h"
#include "components/sound_cues.h"
#include "platform/sound.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

// The source sets the base value and the switches add to it: for a file 0x20000, with Async
// 0x20001, with Loop as well 0x20009.
TEST(WavePlayer, FlagsFollowWhereLoopAndAsync) {
  plat::TComponent owner;
  sim::SimBackend sim("/nonexistent");
  TPlayerWave w(&owner, sim);
  struct Case {
    TWhereWave where;
    bool loop, async;
    std::uint32_t flags;
  };
  const Case cases[] = {
      {TWhereWave::wwInFile, false, false, 0x20000},
      {TWhereWave::wwInFile, false, true, 0x20001},
      {TWhereWave::wwInFile, true, true, 0x20009},
      {TWhereWave::wwInResource, false, false, 0x40004},
      {TWhereWave::wwInRAM, true, false, 0x000C},
  };
  for (const Case& c : cases) {
    w.WhereWave = c.where;
    w.Loop = c.loop;
    w.Async = c.async;
    EXPECT_EQ(w.PlayFlags(), c.flags);
    EXPECT_EQ(w.PlayFlags() & (plat::SND_NODEFAULT | plat::SND_NOSTOP), 0u);
  }
  // No program resources and no memory images on this platform: both fail.
  w.WhereWave = TWhereWave::wwInResource;
  // A name is set so that the refusal comes from the source, not from an empty name.
  w.WaveName = "bet.wav";
  EXPECT_FALSE(w.Play());
  w.WhereWave = TWhereWave::wwInRAM;
  EXPECT_FALSE(w.Play());
}

TEST(SoundCues, TheSevenPlayersAsTheWindowsDesignSetsThem) {
  GameFixture fx({.show = false});
  const std::pair<const char*, bool> expected[] = {
      {"stop.wav", true},   {"bet.wav", false},  {"start.wav", true}, {"pay.wav", true},
      {"payend.wav", true}, {"fan1.wav", false}, {"fan2.wav", false}};
  // The order of the players is part of what is checked: expected[i] is compared with players[i].
  const auto players = fx.form().CuePlayers();
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(players[i]->WaveName, expected[i].first);
    EXPECT_EQ(players[i]->Async, expected[i].second);
    EXPECT_FALSE(players[i]->Loop);
    EXPECT_EQ(players[i]->WhereWave, TWhereWave::wwInFile);
  }
}

// The bet holds for 130 ms, the pay sound adds nothing, and the fanfare adds 2400, giving 2530.
// The fanfare's logged time is when it began, start + 130.
TEST(SoundCues, SyncCueHoldsForItsLengthAsyncReturnsAtOnce) {
  testing_support::DataLengths lengths;
  lengths.bet = 130;
  lengths.fan1 = 2400;
  GameFixture fx({.lengths = lengths, .show = false});
  const auto start = fx.sim.Now();
  fx.p().Form1->PlayCue(Cue::kBet);
  EXPECT_EQ(fx.sim.Now() - start, 130);
  fx.p().Form1->PlayCue(Cue::kPay);
  EXPECT_EQ(fx.sim.Now() - start, 130);
  fx.p().Form1->PlayCue(Cue::kBigFanfare);
  EXPECT_EQ(fx.sim.Now() - start, 130 + 2400);
  ASSERT_EQ(fx.sim.sounds.size(), 3u);
  EXPECT_EQ(fx.sim.sounds[1].name, "pay.wav");
  EXPECT_TRUE(fx.sim.sounds[1].async);
  EXPECT_EQ(fx.sim.sounds[2].at, start + 130);
}

TEST(SoundCues, CuesOutsideTheTableAndMissingFilesPlayNothingQuietly) {
  GameFixture fx({.show = false});
  // The table has seven cues, 0 to 6, so 7 and -1 are the nearest values outside it. Neither may
  // reach the backend's log.
  fx.p().Form1->PlayCue(static_cast<Cue>(7));
  fx.p().Form1->PlayCue(static_cast<Cue>(-1));
  EXPECT_TRUE(fx.sim.sounds.empty());
  std::remove(fx.dir.File("bet.wav").c_str());
  // Six bytes that open like a wave file and then stop, so the file exists but can't be played.
  testing_support::WriteBytes(fx.dir.File("fan1.wav"), {'R', 'I', 'F', 'F', 1, 2});
  const auto start = fx.sim.Now();
  const std::size_t errors = fx.sim.error_boxes.size();
  fx.p().Form1->PlayCue(Cue::kBet);
  fx.p().Form1->PlayCue(Cue::kBigFanfare);
  // Unlike a cue outside the table, a file that fails is still logged, with ok false. Both cues
  // are synchronous, so the unmoved clock shows that a failed sound doesn't hold the game.
  ASSERT_EQ(fx.sim.sounds.size(), 2u);
  EXPECT_FALSE(fx.sim.sounds[0].ok);
  EXPECT_FALSE(fx.sim.sounds[1].ok);
  EXPECT_EQ(fx.sim.Now(), start);
  EXPECT_EQ(fx.sim.error_boxes.size(), errors);
}

}  // namespace
