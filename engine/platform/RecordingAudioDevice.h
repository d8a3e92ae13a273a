#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/AudioDevice.h"

namespace engine {

// The headless sound output: its clock is the world's game time, and it keeps a list of what the channels
// did instead of making noise. Clips come from those added by hand, else from WAV files below the folder named
// by the world's config "audio_dir" (only their headers are read, for the length).
class RecordingAudioDevice final : public AudioDevice {
 public:
  struct Record {
    double time;           // device time of the change
    std::string channel;
    std::string clip;      // "" when the channel had none
    Change change;
    float volume;
    float pitch;
    bool loop;
  };

  explicit RecordingAudioDevice(World& world);

  [[nodiscard]] double Time() const override;
  [[nodiscard]] std::shared_ptr<const AudioClip> LoadClip(const std::string& resourcePath) override;
  void OnChannelChange(const AudioChannel& channel, Change change) override;

  void AddClip(const std::string& resourcePath, double seconds, int frequency = 44100);
  [[nodiscard]] const std::vector<Record>& records() const { return records_; }
  // Only the starts (Play and Schedule), in order.
  [[nodiscard]] std::vector<Record> Played() const;
  void Clear() { records_.clear(); }

 private:
  World* world_;
  std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
  std::vector<Record> records_;
};

}  // namespace engine
