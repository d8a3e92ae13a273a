#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/platform/AudioDevice.h"

struct Mix_Chunk;

namespace engine::sdl {

// The world's sound through SDL_mixer: each of the game's audio channels (its effect pool, its loops, its two
// music channels) gets a mixer voice of its own from a fixed pool; clips are the WAV files of the sounds folder,
// loaded on first use and kept (a missing one is kept as a miss: silent, logged once). The device clock counts
// the samples actually mixed, so scheduled starts and "has it finished" follow what is heard.
class MixerAudioDevice final : public AudioDevice {
 public:
  static constexpr int kVoices = 48;

  // Null when the audio device does not open (the world keeps its silent recorder).
  static std::unique_ptr<MixerAudioDevice> Open(World& world, std::filesystem::path soundsFolder, std::string& error);
  ~MixerAudioDevice() override;

  [[nodiscard]] double Time() const override;
  [[nodiscard]] std::shared_ptr<const AudioClip> LoadClip(const std::string& resourcePath) override;
  void OnChannelChange(const AudioChannel& channel, Change change) override;

  // Starts what was scheduled to start by now; the host calls it every frame.
  void Update();
  // The app went to the background (or came back): silence what plays, and pick it up again.
  void SetPaused(bool paused);
  [[nodiscard]] int frequency() const { return frequency_; }

 private:
  struct Clip {
    Mix_Chunk* chunk = nullptr;
    std::shared_ptr<AudioClip> info;
    std::map<int, Mix_Chunk*> pitched;  // by pitch in hundredths
  };

  MixerAudioDevice(World& world, std::filesystem::path soundsFolder);
  // A start waiting for the device clock: what the channel was when it was scheduled.
  struct Scheduled {
    std::shared_ptr<const AudioClip> clip;
    float pitch;
    bool loop;
    double start;
    bool paused;
  };

  int VoiceFor(const AudioChannel& channel);
  Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);
  void Start(int voice, const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop);
  static void CountMixed(void* self, unsigned char* stream, int length);

  World* world_;
  std::filesystem::path folder_;
  int frequency_ = 44100;
  const int channels_ = 2;  // the device is opened for stereo and refused otherwise
  std::unordered_map<std::string, Clip> clips_;                    // by file name, misses included
  std::unordered_map<const AudioClip*, Clip*> byInfo_;
  std::unordered_map<const AudioChannel*, int> voices_;  // by address, only compared, never followed
  // By voice.
  std::map<int, Scheduled> pending_;
  std::map<int, double> endAt_;  // device time a voice stops
  std::set<int> pausedByApp_;
  std::atomic<long long> framesMixed_{0};
  std::atomic<unsigned long long> lastMixCounter_{0};
};

}  // namespace engine::sdl
