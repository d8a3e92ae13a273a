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

// A stretch of what the mixer sent to the device, in device seconds.
struct Heard {
  std::string what;
  double from, to;
};

// SDL's disk driver writes what it mixes to a file; with no delay it mixes as fast as it can, and the device
// clock (samples mixed) runs with it, so the whole list plays in well under a second.
class MixerSound : public ::testing::Test {
 protected:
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
  // Plays a clip to its end (loops for a while) and says when it was heard.
  Heard Play(const std::string& path, float pitch = 1.0f) {
    engine::AudioChannel channel("Effect", &w->world);
    channel.SetClip(device().LoadClip(path));
    channel.SetPitch(pitch);
    channel.SetLoop(path.find('/') == std::string::npos);
    const double from = device().Time();
    channel.Play();
    if (channel.loop()) {
      WaitUntil(from + 0.3);
      channel.Stop();
    } else {
      for (int i = 0; i < 20000 && channel.isPlaying(); ++i) SDL_Delay(1);
    }
    WaitUntil(device().Time() + 0.05);
    return {path, from, device().Time()};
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
  // The loudest sample heard in a stretch, and how long the sound in it lasted (first to last audible sample).
  void Measure(const std::vector<int16_t>& s, const Heard& h, int& peak, double& seconds) const {
    const auto first = static_cast<size_t>(h.from * frequency) * 2;
    const size_t last = std::min(s.size(), static_cast<size_t>(h.to * frequency) * 2);
    peak = 0;
    size_t on = 0, off = 0;
    for (size_t i = first; i < last; ++i) {
      const int v = std::abs(static_cast<int>(s[i]));
      peak = std::max(peak, v);
      if (v > 200) {
        if (on == 0) on = i;
        off = i;
      }
    }
    seconds = on == 0 ? 0.0 : static_cast<double>(off - on) / 2.0 / frequency;
  }

  std::filesystem::path file;
  std::unique_ptr<WindowWorld> w;
  int frequency = 44100;
};

TEST_F(MixerSound, EveryCueIsHeard) {
  ASSERT_TRUE(w->host) << w->error;
  ASSERT_NE(dynamic_cast<engine::sdl::MixerAudioDevice*>(&engine::AudioDevice::Of(w->world)), nullptr)
      << "the mixer did not open on the disk driver";
  std::vector<Heard> heard;
  for (const char* cue : kCues) heard.push_back(Play(cue));
  const auto samples = Recording();
  for (const Heard& h : heard) {
    int peak = 0;
    double seconds = 0.0;
    Measure(samples, h, peak, seconds);
    EXPECT_GT(peak, 1000) << h.what << " was silent";
    EXPECT_GT(seconds, 0.03) << h.what;
  }
}

TEST_F(MixerSound, AMissingClipIsSilentAndLoggedOnce) {
  ASSERT_TRUE(w->host) << w->error;
  const engine::LogCapture log;
  EXPECT_EQ(device().LoadClip("SFX/SFX_NoSuchCue"), nullptr);
  const Heard before = Play("SFX/SFX_Popup");
  const Heard missing = Play("SFX/SFX_NoSuchCue");
  const auto lines = log.Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("SFX_NoSuchCue") != std::string::npos; }),
            1);
  const auto samples = Recording();
  int peak = 0;
  double seconds = 0.0;
  Measure(samples, before, peak, seconds);
  EXPECT_GT(peak, 1000);
  Measure(samples, missing, peak, seconds);
  EXPECT_EQ(peak, 0);
}

TEST_F(MixerSound, AClipLoadedBeforeTheMixerStillPlays) {
  ASSERT_TRUE(w->host) << w->error;
  // What a channel made before the window opened holds: a clip of the headless recorder, by name.
  auto early = std::make_shared<engine::AudioClip>();
  early->name = "SFX_Gift";
  early->samples = 22050;
  engine::AudioChannel channel("Early", &w->world);
  channel.SetClip(early);
  const double from = device().Time();
  channel.Play();
  WaitUntil(from + 0.4);
  const double to = device().Time();
  const auto samples = Recording();
  int peak = 0;
  double seconds = 0.0;
  Measure(samples, {"early", from, to}, peak, seconds);
  EXPECT_GT(peak, 1000);
}

TEST_F(MixerSound, PitchChangesHowLongAClipLasts) {
  ASSERT_TRUE(w->host) << w->error;
  const Heard normal = Play("SFX/SFX_LevelUp");
  const Heard slow = Play("SFX/SFX_LevelUp", 0.7f);
  const Heard fast = Play("SFX/SFX_LevelUp", 2.0f);
  const auto samples = Recording();
  int peak = 0;
  double atNormal = 0, atSlow = 0, atFast = 0;
  Measure(samples, normal, peak, atNormal);
  Measure(samples, slow, peak, atSlow);
  Measure(samples, fast, peak, atFast);
  ASSERT_GT(atNormal, 0.2);
  EXPECT_NEAR(atSlow / atNormal, 1.0 / 0.7, 0.08);
  EXPECT_NEAR(atFast / atNormal, 0.5, 0.05);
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
  const double t0 = device().Time();
  loop.Play();
  loop.SetScheduledEndTime(t0 + 0.3);
  WaitUntil(t0 + 0.7);
  engine::AudioChannel music("Music", &w->world);
  music.SetClip(device().LoadClip("Music_Shop"));
  const double t1 = device().Time();
  music.PlayScheduled(t1 + 0.3);
  WaitUntil(t1 + 0.7);
  music.Stop();
  const auto samples = Recording();
  int peak = 0;
  double seconds = 0.0;
  Measure(samples, {"loop", t0, t0 + 0.2}, peak, seconds);
  EXPECT_GT(peak, 1000) << "the loop did not play";
  Measure(samples, {"loop after its end", t0 + 0.45, t0 + 0.7}, peak, seconds);
  EXPECT_EQ(peak, 0) << "the loop played past its scheduled end";
  Measure(samples, {"music before its start", t1 + 0.02, t1 + 0.22}, peak, seconds);
  EXPECT_EQ(peak, 0) << "the music started early";
  Measure(samples, {"music", t1 + 0.4, t1 + 0.7}, peak, seconds);
  EXPECT_GT(peak, 1000) << "the scheduled music did not start";
}

}  // namespace
