/*
 * Drives audio channels against a recording device on simulated time, so nothing has to be
 * audible. The fixture registers two clips with known lengths, a channel is given a clip and
 * started, and host.Run moves the clock on before the playing state is read. The last test instead
 * writes a real WAV file and checks the length worked out from it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/World.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/platform/AudioChannel.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/RecordingAudioDevice.h"

namespace {

class AudioChannelTest : public ::testing::Test {
 protected:
  // The cast is to a reference, so it throws std::bad_cast if the world supplies another kind of
  // device. The world must be declared first, as host and device are both built from it.
  AudioChannelTest() : host(world), device(dynamic_cast<engine::RecordingAudioDevice&>(engine::AudioDevice::Of(world))) {
    device.AddClip("SFX/Tap", 0.5);
    device.AddClip("Music/Theme", 2.0);
  }
  engine::World world;
  engine::HeadlessHost host;
  engine::RecordingAudioDevice& device;
};

TEST_F(AudioChannelTest, AOneShotStopsAtItsEndAndIsRecorded) {
  engine::AudioChannel channel("fx0", &world);
  channel.SetClip(device.LoadClip("SFX/Tap"));
  channel.SetVolume(0.25f);
  channel.SetPitch(2.0f);
  channel.Play();
  // 0.2 s at pitch 2 uses up 0.4 s of the 0.5 s clip, so it is still playing.
  host.Run(0.2);
  EXPECT_TRUE(channel.isPlaying());
  host.Run(0.1);  // 0.3 s at pitch 2 is past the 0.5 s clip
  EXPECT_FALSE(channel.isPlaying());
  const auto all = device.Played();
  ASSERT_EQ(all.size(), 1u);
  const auto& played = all[0];
  EXPECT_EQ(played.channel, "fx0");
  EXPECT_EQ(played.clip, "Tap");
  EXPECT_FLOAT_EQ(played.volume, 0.25f);
  EXPECT_FLOAT_EQ(played.pitch, 2.0f);
}

TEST_F(AudioChannelTest, LoopsPlayUntilStoppedAndPauseHolds) {
  engine::AudioChannel channel("loop", &world);
  channel.SetClip(device.LoadClip("SFX/Tap"));
  channel.SetLoop(true);
  channel.Play();
  // Four times the clip's length, so only looping can keep it playing.
  host.Run(2.0);
  EXPECT_TRUE(channel.isPlaying());
  channel.Pause();
  EXPECT_FALSE(channel.isPlaying());
  channel.UnPause();
  EXPECT_TRUE(channel.isPlaying());
  channel.Stop();
  EXPECT_FALSE(channel.isPlaying());
}

TEST_F(AudioChannelTest, ScheduledStartAndEnd) {
  engine::AudioChannel current("music1", &world);
  engine::AudioChannel next("music2", &world);
  current.SetClip(device.LoadClip("Music/Theme"));
  next.SetClip(device.LoadClip("Music/Theme"));
  current.SetLoop(true);
  current.Play();
  // Both channels take their switch from one point on the device clock, so the old track ends
  // exactly where the new one starts.
  const double switchAt = device.Time() + 1.0;
  next.PlayScheduled(switchAt);
  current.SetScheduledEndTime(switchAt);
  host.Run(0.5);
  EXPECT_TRUE(current.isPlaying());
  EXPECT_DOUBLE_EQ(next.time(), 0.0);  // waiting for its start
  host.Run(1.0);
  EXPECT_FALSE(current.isPlaying());
  EXPECT_TRUE(next.isPlaying());
  // 1.5 s have run and the start was due at 1.0 s, which leaves 0.5 s played.
  EXPECT_NEAR(next.time(), 0.5, 1e-3);
}

TEST_F(AudioChannelTest, MissingClipsAndUnsafePathsLoadNothing) {
  EXPECT_EQ(device.LoadClip("SFX/Nope"), nullptr);
  EXPECT_EQ(device.LoadClip("../secret"), nullptr);
  engine::AudioChannel channel("fx", &world);
  channel.SetClip(device.LoadClip("SFX/Nope"));
  channel.Play();
  EXPECT_FALSE(channel.isPlaying());
}

TEST_F(AudioChannelTest, ClipLengthsComeFromWavHeaders) {
  const auto folder = world.DataFolder() / "sounds";
  std::filesystem::create_directories(folder / "SFX");
  // 22000 Hz, stereo, 16-bit, 0.25 s of silence.
  const uint32_t rate = 22000;
  // 5500 frames of 4 bytes make 22000 bytes; at 88000 bytes per second that is 0.25 s.
  const uint32_t dataBytes = rate / 4 * 4;
  std::ofstream wav(folder / "SFX" / "Blip.wav", std::ios::binary);
  // WAV numbers are little-endian, so the low byte goes first whatever the host's byte order.
  const auto le32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) wav.put(static_cast<char>(v >> (8 * i))); };
  const auto le16 = [&](uint16_t v) { wav.put(static_cast<char>(v)); wav.put(static_cast<char>(v >> 8)); };
  wav << "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data chunk's header make 36.
  le32(36 + dataBytes);
  wav << "WAVEfmt ";
  le32(16); le16(1); le16(2); le32(rate); le32(rate * 4); le16(4); le16(16);
  wav << "data";
  le32(dataBytes);
  wav << std::string(dataBytes, '\0');
  // Flushes the file to disk before the device reads it.
  wav.close();
  world.App().config["audio_dir"] = folder.string();
  const auto clip = device.LoadClip("SFX/Blip");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, "Blip");
  EXPECT_DOUBLE_EQ(clip->length(), 0.25);
}

}  // namespace
