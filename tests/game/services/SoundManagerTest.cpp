/*
 * Checks effects, loops and music by reading what a recording audio device was asked to play and
 * the state of the manager's channels. The fixture registers the clips, creates the manager, waits
 * until the saved volumes are applied and clears the record, so a test counts its own plays.
 * Volume settings go from the player data through EvaluateSoundVolume to the channels. Time moves
 * when a test runs frames or seconds, and this is what ends clips, frees channels and advances
 * blends. The start-up test builds its own world, because the fixture has already waited past the
 * moment it looks at.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/AudioDevice.h"
#include "engine/platform/RecordingAudioDevice.h"
#include "game/player/CPlayerData.h"
#include "game/services/SoundCues.h"
#include "game/services/SoundManager.h"
#include "tests/game/support/GameWorld.h"

namespace {

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recorder = dynamic_cast<engine::RecordingAudioDevice*>(&engine::AudioDevice::Of(g.world));
    // A different device makes the cast null, and a fatal failure in SetUp keeps the test body
    // from running on it.
    ASSERT_NE(recorder, nullptr);
    // Clips are registered before anything plays, because a cue that was missing once stays
    // silent. The short 0.25 s length lets tests wait for the end.
    for (std::string_view cue : SoundCues::kAll) recorder->AddClip("SFX/" + std::string(cue), 0.25);
    for (const char* loop : {"Loop_ExpIncrease", "Loop_CoinIncrease", "Loop_GemIncrease", "Loop_FameIncrease", "Loop_LevelUpExp"})
      recorder->AddClip(std::string("SFX/") + loop, 2.0);
    recorder->AddClip("SFX/Music_A", 8.0);
    recorder->AddClip("SFX/Music_B", 8.0);
    sound = SoundManager::Instance();
    g.Seconds(0.2);  // the volumes come from the player data 0.1 s after start
    recorder->Clear();
  }
  // Settings are stored as decreases: 0 is full volume and 1 is silence. Writing the fields is
  // followed by EvaluateSoundVolume, which brings them to the channels.
  void SetVolumes(float musicDecrease, float sfxDecrease) {
    CPlayerData::S().m_MusicVolumeDecrease = musicDecrease;
    CPlayerData::S().m_SoundVolumeDecrease = sfxDecrease;
    sound->EvaluateSoundVolume();
  }
  // Counts starts since the last Clear, including clips that have ended. Names are recorded
  // without the "SFX/" they were registered under.
  int Started(const std::string& clip) const {
    int n = 0;
    for (const auto& r : recorder->Played()) n += r.clip == clip ? 1 : 0;
    return n;
  }

  GameWorld g;
  engine::RecordingAudioDevice* recorder = nullptr;
  SoundManager* sound = nullptr;
};

// The expected values fit 2 x requested x (1 - decrease) squared, capped at 1. Decrease 0.5 with
// request 0.6 gives 2 x 0.6 x 0.25 = 0.3, and decrease 0 with request 1 gives 2, held at 1.
TEST_F(SoundManagerTest, EffectVolumeCountsTheSettingTwice) {
  struct Case {
    float sfxDecrease, requested, expected;
  };
  // A channel plays at most at full volume.
  for (const Case& c : {Case{0.0f, 1.0f, 1.0f}, Case{0.0f, 0.3f, 0.6f}, Case{0.5f, 1.0f, 0.5f}, Case{0.5f, 0.6f, 0.3f}, Case{1.0f, 1.0f, 0.0f}}) {
    SetVolumes(0.0f, c.sfxDecrease);
    // Empties the record so that index 0 is this round's play.
    recorder->Clear();
    SoundManager::PlayAudio("SFX_Popup", c.requested, 1.0f);
    ASSERT_EQ(recorder->Played().size(), 1u);
    EXPECT_FLOAT_EQ(recorder->Played()[0].volume, c.expected) << "decrease " << c.sfxDecrease;
    g.Seconds(0.6);  // the clip ends and its channel is freed
  }
}

TEST_F(SoundManagerTest, InterfaceSoundsUseTheirCuesAndPitches) {
  SoundManager::GenericConfirm();
  SoundManager::GenericCancel();
  SoundManager::GenericMenuOpen();
  // The second argument is the pitch, as the last check shows.
  SoundManager::GenericPurchase(1.0f, 2.0f);
  const auto played = recorder->Played();
  ASSERT_EQ(played.size(), 4u);
  EXPECT_EQ(played[0].clip, "SFX_ButtonLightTap");
  EXPECT_EQ(played[1].clip, "SFX_MenuClose");
  EXPECT_FLOAT_EQ(played[1].pitch, 0.7f);
  EXPECT_EQ(played[2].clip, "SFX_Popup");
  EXPECT_EQ(played[3].clip, "SFX_Purchase");
  EXPECT_FLOAT_EQ(played[3].pitch, 2.0f);
}

TEST_F(SoundManagerTest, MoreEffectsThanChannelsDropsTheExtra) {
  // No frame runs inside the loop, so no channel is freed on the way and the last five requests
  // are dropped, not kept for later.
  for (int i = 0; i < SoundManager::kEffectChannelCount + 5; ++i) SoundManager::PlayAudio("SFX_New");
  EXPECT_EQ(Started("SFX_New"), SoundManager::kEffectChannelCount);
  // Once the clips have ended, one round of the channel count in frames frees every channel again.
  g.Seconds(0.3);
  g.Frame(SoundManager::kEffectChannelCount);
  recorder->Clear();
  for (int i = 0; i < SoundManager::kEffectChannelCount; ++i) SoundManager::PlayAudio("SFX_Gift");
  EXPECT_EQ(Started("SFX_Gift"), SoundManager::kEffectChannelCount);
}

TEST_F(SoundManagerTest, MissingCueIsSilentAndRemembered) {
  SoundManager::PlayAudio("SFX_NoSuchCue");
  EXPECT_TRUE(recorder->Played().empty());
  recorder->AddClip("SFX/SFX_NoSuchCue", 0.2);  // appears later: the miss stays cached
  SoundManager::PlayAudio("SFX_NoSuchCue");
  EXPECT_TRUE(recorder->Played().empty());
  // A failed play must not leave a channel occupied.
  for (const auto& channel : sound->EffectChannels()) EXPECT_EQ(channel->clip(), nullptr);
}

TEST_F(SoundManagerTest, LoopSwitches) {
  SoundManager::SetEnableSound_CoinIncrease(true);
  SoundManager::SetEnableSound_CoinIncrease(true);  // already on: nothing more
  EXPECT_EQ(Started("Loop_CoinIncrease"), 1);
  EXPECT_TRUE(sound->LoopChannel(SoundManager::Loop::CoinIncrease).isPlaying());
  EXPECT_TRUE(sound->LoopChannel(SoundManager::Loop::CoinIncrease).loop());
  SoundManager::SetEnableSound_CoinIncrease(false);
  EXPECT_FALSE(sound->LoopChannel(SoundManager::Loop::CoinIncrease).isPlaying());

  // With the effects silenced, switching a loop on stops it instead.
  SoundManager::SetEnableSound_GemIncrease(true);
  // The loop is still on here; the repeated switch-on below is the call that has to stop it.
  SetVolumes(0.0f, 1.0f);
  SoundManager::SetEnableSound_GemIncrease(true);
  EXPECT_FALSE(sound->LoopChannel(SoundManager::Loop::GemIncrease).isPlaying());
  SetVolumes(0.0f, 0.0f);
  // The stop above must also clear the "already on" state, or this call would do nothing.
  SoundManager::SetEnableSound_GemIncrease(true);
  EXPECT_TRUE(sound->LoopChannel(SoundManager::Loop::GemIncrease).isPlaying());
}

TEST_F(SoundManagerTest, MusicFollowsTheMusicSetting) {
  // Music counts its setting once, unlike effects: 0.5 x (1 - decrease), so 0.75 gives 0.125. The
  // idle second channel stays at 0.
  SoundManager::SetAndPlayMusic("Music_A", 0);
  SetVolumes(0.0f, 0.0f);
  EXPECT_FLOAT_EQ(sound->MusicChannel(0).volume(), 0.5f);
  EXPECT_FLOAT_EQ(sound->MusicChannel(1).volume(), 0.0f);
  SetVolumes(0.75f, 0.0f);
  EXPECT_FLOAT_EQ(sound->MusicChannel(0).volume(), 0.125f);
  SetVolumes(1.0f, 0.0f);
  EXPECT_FLOAT_EQ(sound->MusicChannel(0).volume(), 0.0f);
  SoundManager::MuteAllSound();
  // Evaluating the settings again must not lift the mute.
  SetVolumes(0.0f, 0.0f);
  EXPECT_FLOAT_EQ(sound->MusicChannel(0).volume(), 0.0f);
  SoundManager::UnMuteAllSound();
  // Unmuting applies the setting by itself. The 0.5 comes from the decrease of 0 written while
  // muted, not from the 1.0 in force before it.
  EXPECT_FLOAT_EQ(sound->MusicChannel(0).volume(), 0.5f);
}

TEST(SoundManagerStart, StartsSilentUntilTheSaveIsApplied) {
  GameWorld fresh;
  dynamic_cast<engine::RecordingAudioDevice&>(engine::AudioDevice::Of(fresh.world)).AddClip("SFX/Music_Shop", 16.0);
  SoundManager* manager = SoundManager::Instance();
  // Set before the first frame, since that frame starts the scene music.
  manager->m_SceneMusicName = "Music_Shop";
  fresh.Frame();
  EXPECT_TRUE(manager->MusicChannel(0).isPlaying());
  EXPECT_FLOAT_EQ(manager->MusicChannel(0).volume(), 0.0f);
  // Passes the 0.1 s after which the player data sets the volumes.
  fresh.Seconds(0.15);
  EXPECT_FLOAT_EQ(manager->MusicChannel(0).volume(), 0.5f);
}

TEST_F(SoundManagerTest, BlendHandsTheMusicToTheOtherChannel) {
  SoundManager::SetAndPlayMusic("Music_A", 0);
  SoundManager::BlendToMusic("Music_B", 4.0f, false);
  // The flag names the new channel as soon as the blend begins, before the volumes have moved.
  ASSERT_TRUE(sound->m_IsMusic02);
  ASSERT_NE(sound->MusicChannel(1).clip(), nullptr);
  EXPECT_EQ(sound->MusicChannel(1).clip()->name, "Music_B");
  g.Seconds(2.0);
  EXPECT_FALSE(sound->m_IsBlendingMusic);
  // These are blend shares, not channel volumes: a share of 1 with no decrease gives the 0.5
  // checked below.
  EXPECT_FLOAT_EQ(sound->m_MusicVolume02, 1.0f);
  EXPECT_FLOAT_EQ(sound->m_MusicVolume01, 0.0f);
  EXPECT_EQ(sound->MusicChannel(0).clip(), nullptr) << "the faded channel lets go of its clip";
  EXPECT_FLOAT_EQ(sound->MusicChannel(1).volume(), 0.5f);
  // Blending to what already plays changes nothing.
  SoundManager::BlendToMusic("Music_B", 4.0f, true);
  EXPECT_FALSE(sound->m_IsBlendingMusic);
}

TEST_F(SoundManagerTest, LinearBlendTakesOneOverSpeedSeconds) {
  SoundManager::SetAndPlayMusic("Music_A", 0);
  SoundManager::BlendToMusic("Music_B", 2.0f, true);
  g.Seconds(0.25);
  // At speed 2 the blend lasts 1/2 s, so after 0.25 s both shares are halfway. The tolerance
  // allows for whole frames.
  EXPECT_NEAR(sound->m_MusicVolume02, 0.5f, 0.02f);
  EXPECT_NEAR(sound->m_MusicVolume01, 0.5f, 0.02f);
  g.Seconds(0.5);
  EXPECT_FALSE(sound->m_IsBlendingMusic);
}

TEST_F(SoundManagerTest, QueuedMusicStartsWhenTheFirstEnds) {
  SoundManager::QueueMusic("Music_A", "Music_B", 1.0f);
  const engine::AudioChannel& next = sound->MusicChannel(1);
  ASSERT_NE(next.clip(), nullptr);
  // The second clip is tied to the scheduled end of the first, with no gap or overlap. Music_A was
  // registered as 8 s long, hence the 8.0 below.
  EXPECT_NEAR(next.scheduledStart(), sound->MusicChannel(0).scheduledEnd(), 1e-9);
  EXPECT_NEAR(next.scheduledStart() - recorder->Time(), 8.0, 0.05);
  SoundManager::StopQueueMusic();
  // Stopping also removes the clip that was scheduled but had not begun.
  EXPECT_EQ(sound->MusicChannel(1).clip(), nullptr);
}

}  // namespace
