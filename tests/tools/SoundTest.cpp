#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/services/SoundCues.h"
#include "tests/tools/ScratchDir.h"
#include "tools/soundgen/lib/SampleBuffer.h"
#include "tools/soundgen/lib/SoundSet.h"
#include "tools/soundgen/lib/WavFile.h"

namespace {

using soundgen::PcmSound;

// Every cue name the game plays: the game's own cue table.
const std::vector<std::string> kCues(SoundCues::kAll.begin(), SoundCues::kAll.end());

double Rms(const PcmSound& s, size_t from = 0, size_t to = SIZE_MAX) {
  to = std::min(to, s.samples.size());
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(s.samples[i]) * s.samples[i];
  return to > from ? std::sqrt(sum / double(to - from)) / 32768.0 : 0.0;
}

class SoundTest : public ::testing::Test {
 protected:
  // The sounds the build synthesized.
  static std::filesystem::path Dir() { return LUMEN_SOUND_DIR; }

  static PcmSound Load(const std::string& name) {
    PcmSound s;
    std::string error;
    EXPECT_TRUE(soundgen::ReadWav(Dir() / (name + ".wav"), &s, &error)) << error;
    return s;
  }
};


TEST_F(SoundTest, EveryCueHasAShortAudibleClip) {
  for (const std::string& cue : kCues) {
    PcmSound s = Load(cue);
    EXPECT_EQ(s.channels, 1) << cue;
    EXPECT_EQ(s.sampleRate, 44100) << cue;
    EXPECT_GT(s.Seconds(), 0.05) << cue;
    EXPECT_LT(s.Seconds(), 1.5) << cue;
    EXPECT_GT(Rms(s), 0.05) << cue << " is too quiet";
    // One-shots start and end in silence, so they never click.
    EXPECT_EQ(s.samples.front(), 0) << cue;
    EXPECT_EQ(s.samples.back(), 0) << cue;
  }
}

TEST_F(SoundTest, CuesAreDistinct) {
  for (size_t a = 0; a < kCues.size(); ++a)
    for (size_t b = a + 1; b < kCues.size(); ++b) EXPECT_NE(Load(kCues[a]).samples, Load(kCues[b]).samples) << kCues[a] << " = " << kCues[b];
}

// Zero crossings per second of the tonal part of a clip: a rising pitch crosses zero more often.
double CrossingRate(const PcmSound& s, double from, double to) {
  size_t a = size_t(from * s.sampleRate), b = std::min(s.samples.size(), size_t(to * s.sampleRate));
  int crossings = 0;
  for (size_t i = a + 1; i < b; ++i)
    if ((s.samples[i - 1] < 0) != (s.samples[i] < 0)) ++crossings;
  return crossings / (to - from);
}

TEST_F(SoundTest, RevealStepsRiseInPitch) {
  double previous = 0;
  for (int step = 0; step < 5; ++step) {
    double rate = CrossingRate(Load("SFX_CardReveal" + std::to_string(step)), 0.16, 0.3);
    EXPECT_GT(rate, previous) << "step " << step;
    previous = rate;
  }
}

// A loop's last sample must lead into its first like any two neighbours inside it.
TEST_F(SoundTest, LoopsAreSeamless) {
  std::ifstream in(Dir() / "sounds.json");
  ASSERT_TRUE(in) << "the build has not synthesized the sounds into " << Dir();
  nlohmann::json manifest = nlohmann::json::parse(in);
  int loops = 0;
  bool music = false;
  for (const auto& clip : manifest["clips"]) {
    if (!clip["loop"].get<bool>()) continue;
    ++loops;
    const std::string name = clip["name"];
    music = music || name.rfind("Music_", 0) == 0;
    PcmSound s = Load(name);
    // Compare the step across the seam with the steps just before and after it.
    int nearby = 0;
    const size_t n = s.samples.size(), window = 64;
    for (size_t i = 1; i < window; ++i) {
      nearby = std::max(nearby, std::abs(s.samples[i] - s.samples[i - 1]));
      nearby = std::max(nearby, std::abs(s.samples[n - i] - s.samples[n - i - 1]));
    }
    EXPECT_LE(std::abs(s.samples.front() - s.samples.back()), nearby * 2 + 16) << name;
    EXPECT_GT(Rms(s), 0.05) << name;
    // The first and last 50 ms carry sound too: nothing fades out before the wrap.
    size_t edge = size_t(s.sampleRate / 20);
    EXPECT_GT(Rms(s, s.samples.size() - edge), 0.01) << name;
    EXPECT_GT(Rms(s, 0, edge), 0.01) << name;
  }
  EXPECT_TRUE(music);
  EXPECT_GE(loops, 2);
}

TEST_F(SoundTest, AFreshRunWritesTheSameBytes) {
  toolstest::ScratchDir again("sounds_again");
  std::string error;
  ASSERT_TRUE(soundgen::GenerateSounds(again.Path(), &error)) << error;
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(again.Path())) {
    ++files;
    EXPECT_TRUE(toolstest::SameBytes(entry.path(), Dir() / entry.path().filename())) << entry.path().filename();
  }
  EXPECT_GT(files, kCues.size());
}

TEST(WavReader, TruncatedOrForeignFilesAreRefused) {
  toolstest::ScratchDir dir("bad_wav");
  PcmSound good;
  good.samples = {0, 1000, -1000, 0};
  std::string error;
  ASSERT_TRUE(soundgen::WriteWav(dir.Path() / "good.wav", good, &error)) << error;
  std::ifstream in(dir.Path() / "good.wav", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  PcmSound back;
  ASSERT_TRUE(soundgen::ReadWav(dir.Path() / "good.wav", &back, &error)) << error;
  EXPECT_EQ(back.samples, good.samples);

  std::string eightBit = bytes;
  eightBit[34] = 8;  // bits per sample
  for (const std::string& body : {bytes.substr(0, bytes.size() - 3), bytes.substr(0, 20), std::string("RIFX0000WAVE"), eightBit}) {
    std::ofstream(dir.Path() / "bad.wav", std::ios::binary | std::ios::trunc) << body;
    EXPECT_FALSE(soundgen::ReadWav(dir.Path() / "bad.wav", &back, &error));
  }
}

}  // namespace

namespace {

// What rings past the end of a loop sounds again at its start, exactly as it would have after the end.
TEST(SampleBufferLoop, WrapsWhatRunsPastItsEndToTheStart) {
  const soundgen::Note note{.start = 0.9f, .length = 0.25f, .freq = 660, .wave = soundgen::Wave::Bell, .gain = 0.5f, .decay = 0.2f, .release = 0.05f};
  soundgen::SampleBuffer loop(1.0f, true), open(1.4f, false);
  loop.Play(note);
  open.Play(note);
  const PcmSound a = loop.ToPcm(0.5f), b = open.ToPcm(0.5f);
  const size_t second = soundgen::kSampleRate;
  ASSERT_EQ(a.samples.size(), second);
  for (size_t i = 0; i < second * 3 / 10; ++i) ASSERT_EQ(a.samples[i], b.samples[second + i]) << "sample " << i;
  for (size_t i = second * 9 / 10; i < second; ++i) ASSERT_EQ(a.samples[i], b.samples[i]) << "sample " << i;
  EXPECT_GT(Rms(a, 0, second / 10), 0.05);
}

}  // namespace
