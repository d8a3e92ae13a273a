#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/AudioChannel.h"
#include "engine/platform/AudioDevice.h"
#include "engine/sdl/MixerAudioDevice.h"
#include "tests/window/WindowFixture.h"

namespace {

using lumen_test::WindowWorld;

// Every cue the game plays, and the loops and music its channels hold.
const char* const kCues[] = {
    "SFX/SFX_ButtonLightTap", "SFX/SFX_MenuClose",   "SFX/SFX_Popup",       "SFX/SFX_Purchase",
    "SFX/SFX_CustomerBuy",    "SFX/SFX_LevelUp",     "SFX/SFX_CoinSpawn",   "SFX/SFX_CardReveal0",
    "SFX/SFX_CardReveal1",    "SFX/SFX_CardReveal2", "SFX/SFX_CardReveal3", "SFX/SFX_CardReveal4",
    "SFX/SFX_PackOpening2",   "SFX/SFX_New",         "SFX/SFX_Gift",        "SFX/SFX_FinalizeCard",
    "SFX/SFX_MonsterMove",    "Loop_ExpIncrease",    "Loop_CoinIncrease",   "Loop_GemIncrease",
    "Loop_FameIncrease",      "Loop_LevelUpExp",     "Music_Shop",
};

// A stretch of sound in the recording: device seconds, and its loudest sample.
struct Burst {
  double from, to;
  int peak;
};

std::string Describe(const std::vector<Burst>& bursts) {
  std::string text;
  for (const Burst& b : bursts)
    text += " [" + std::to_string(b.from) + " s to " + std::to_string(b.to) + " s, peak " + std::to_string(b.peak) + "]";
  return text;
}

// SDL's disk driver writes what it mixes to a file; with no delay it mixes as fast as it can, and the device
// clock (samples mixed) runs with it, so the whole list plays in well under a second. How fast that is depends
// on the machine's load, so the recording is read by its sounds and silences, not by the clock: every clip is
// followed by a long silence, and the sounds come back in the order they were played.
class MixerSound : public ::testing::Test {
 protected:
  static constexpr double kSilenceAfter = 0.6;  // device seconds after each clip
  static constexpr double kGapWithin = 0.25;    // a shorter silence is a pause inside one sound

  explicit MixerSound(const char* delayMs = "0")
      : file(std::filesystem::temp_directory_path() / ("lumen-mix-" + std::to_string(getpid()) + ".raw")) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", delayMs, 1);
    w = std::make_unique<WindowWorld>(270, 480, true);
  }
  ~MixerSound() override {
    std::error_code ec;
    std::filesystem::remove(file, ec);
  }

  engine::sdl::MixerAudioDevice& device() {
    return dynamic_cast<engine::sdl::MixerAudioDevice&>(engine::AudioDevice::Of(w->world));
  }
  // Waits for the device clock, doing each millisecond what the host does each frame.
  void WaitUntil(double deviceTime) {
    for (int i = 0; i < 20000 && device().Time() < deviceTime; ++i) {
      device().Update();
      SDL_Delay(1);
    }
  }
  // Plays a clip to its end (a loop for a while), then lets the device mix silence.
  void Play(const std::string& path, float pitch = 1.0f) {
    engine::AudioChannel channel("Effect", &w->world);
    channel.SetClip(device().LoadClip(path));
    channel.SetPitch(pitch);
    channel.SetLoop(path.find('/') == std::string::npos);
    channel.Play();
    // The clock is read once Play is back: on a loaded machine the mixer thread can hold its lock (and run the
    // clock on) for many device seconds before the clip is handed over, and only from then on is it heard.
    const double from = device().Time();
    const bool loop = channel.loop();
    if (loop || !channel.clip()) {
      WaitUntil(from + 0.3);
    } else {
      WaitUntil(from + channel.clip()->length() / static_cast<double>(pitch));
    }
    if (loop) channel.Stop();
    WaitUntil(device().Time() + kSilenceAfter);
  }
  // Closes the device (which flushes the file) and reads back the samples, interleaved stereo.
  std::vector<int16_t> Recording() {
    frequency = device().frequency();
    w.reset();
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
  }
  // The sounds of a recording: runs of audible samples, joined across short pauses.
  std::vector<Burst> Bursts(const std::vector<int16_t>& s) const {
    std::vector<Burst> bursts;
    const auto gap = static_cast<size_t>(kGapWithin * frequency) * 2;
    for (size_t i = 0; i < s.size(); ++i) {
      const int v = std::abs(static_cast<int>(s[i]));
      if (v <= 200) continue;
      const double at = static_cast<double>(i / 2) / frequency;
      if (bursts.empty() || i - static_cast<size_t>(bursts.back().to * frequency) * 2 > gap) {
        bursts.push_back({at, at, v});
      } else {
        bursts.back().to = at;
        bursts.back().peak = std::max(bursts.back().peak, v);
      }
    }
    return bursts;
  }
  std::filesystem::path file;
  std::unique_ptr<WindowWorld> w;
  int frequency = 44100;
};

TEST_F(MixerSound, EveryCueIsHeard) {
  ASSERT_TRUE(w->host) << w->error;
  ASSERT_NE(dynamic_cast<engine::sdl::MixerAudioDevice*>(&engine::AudioDevice::Of(w->world)), nullptr)
      << "the mixer did not open on the disk driver";
  for (const char* cue : kCues) Play(cue);
  const auto bursts = Bursts(Recording());
  ASSERT_EQ(bursts.size(), std::size(kCues)) << "every cue is one sound, each followed by silence:" << Describe(bursts);
  for (size_t i = 0; i < bursts.size(); ++i) {
    EXPECT_GT(bursts[i].peak, 1000) << kCues[i];
    EXPECT_GT(bursts[i].to - bursts[i].from, 0.03) << kCues[i];
  }
}

TEST_F(MixerSound, AMissingClipIsSilentAndLoggedOnce) {
  ASSERT_TRUE(w->host) << w->error;
  const engine::LogCapture log;
  EXPECT_EQ(device().LoadClip("SFX/SFX_NoSuchCue"), nullptr);
  Play("SFX/SFX_NoSuchCue");
  Play("SFX/SFX_Popup");
  Play("SFX/SFX_NoSuchCue");
  const auto lines = log.Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("SFX_NoSuchCue") != std::string::npos; }),
            1);
  EXPECT_EQ(Bursts(Recording()).size(), 1u) << "only the clip that exists was heard";
}

TEST_F(MixerSound, AClipLoadedBeforeTheMixerStillPlays) {
  ASSERT_TRUE(w->host) << w->error;
  // What a channel made before the window opened holds: a clip of the headless recorder, by name.
  auto early = std::make_shared<engine::AudioClip>();
  early->name = "SFX_Gift";
  early->samples = 22050;
  engine::AudioChannel channel("Early", &w->world);
  channel.SetClip(early);
  channel.Play();
  WaitUntil(device().Time() + 1.0);
  const auto bursts = Bursts(Recording());
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_GT(bursts[0].peak, 1000);
}

TEST_F(MixerSound, PitchChangesHowLongAClipLasts) {
  ASSERT_TRUE(w->host) << w->error;
  Play("SFX/SFX_LevelUp");
  Play("SFX/SFX_LevelUp", 0.7f);
  Play("SFX/SFX_LevelUp", 2.0f);
  const auto bursts = Bursts(Recording());
  ASSERT_EQ(bursts.size(), 3u) << Describe(bursts);
  const double normal = bursts[0].to - bursts[0].from;
  ASSERT_GT(normal, 0.2);
  EXPECT_NEAR((bursts[1].to - bursts[1].from) / normal, 1.0 / 0.7, 0.08);
  EXPECT_NEAR((bursts[2].to - bursts[2].from) / normal, 0.5, 0.05);
}

// Scheduled starts and ends need the clock to move at a pace the frames can follow: here about four times
// faster than real time (5 ms of waiting per 23 ms buffer).
class MixerSchedule : public MixerSound {
 protected:
  MixerSchedule() : MixerSound("5") {}
};

TEST_F(MixerSchedule, ChannelsStartAndEndWhenScheduled) {
  ASSERT_TRUE(w->host) << w->error;
  engine::AudioChannel loop("Loop", &w->world);
  loop.SetClip(device().LoadClip("Loop_CoinIncrease"));
  loop.SetLoop(true);
  loop.Play();
  const double t0 = device().Time();
  loop.SetScheduledEndTime(t0 + 0.3);
  WaitUntil(t0 + 1.0);
  engine::AudioChannel music("Music", &w->world);
  music.SetClip(device().LoadClip("Music_Shop"));
  const double t1 = device().Time();
  music.PlayScheduled(t1 + 0.3);
  WaitUntil(t1 + 1.0);
  music.Stop();
  // The recording starts with whatever the device wrote before its first mix, so it is read by its sounds: the
  // loop's length and the music's start after the loop's are what the clock scheduled. Starts and ends are
  // seen a frame late at most (here a millisecond of waiting, under load more).
  const auto bursts = Bursts(Recording());
  ASSERT_EQ(bursts.size(), 2u) << "the loop and the music:" << Describe(bursts);
  const double loopLasted = bursts[0].to - bursts[0].from;
  EXPECT_GT(loopLasted, 0.25) << "the loop ended early";
  EXPECT_LT(loopLasted, 0.6) << "the loop played past its scheduled end";
  const double musicAfterLoop = bursts[1].from - bursts[0].from;
  EXPECT_GT(musicAfterLoop, t1 + 0.3 - t0 - 0.05) << "the music started early";
  EXPECT_LT(musicAfterLoop, t1 + 0.3 - t0 + 0.3) << "the music started late";
}

TEST_F(MixerSchedule, AScheduledSoundOutlivesItsChannel) {
  ASSERT_TRUE(w->host) << w->error;
  const double t0 = device().Time();
  {
    engine::AudioChannel gone("Gone", &w->world);
    gone.SetClip(device().LoadClip("SFX/SFX_Popup"));
    gone.PlayScheduled(t0 + 0.3);
    gone.SetScheduledEndTime(t0 + 5.0);
  }
  WaitUntil(t0 + 1.5);
  const auto bursts = Bursts(Recording());
  ASSERT_EQ(bursts.size(), 1u) << "what was scheduled still plays:" << Describe(bursts);
  EXPECT_GT(bursts[0].peak, 1000);
}

}  // namespace
