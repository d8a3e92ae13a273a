#pragma once

#include <memory>
#include <string>

#include "engine/platform/AudioClip.h"

namespace engine {

class World;
class AudioChannel;

// The world's sound output: its clock, its clips and what its channels do. The window backend installs a
// mixer; until then a RecordingAudioDevice keeps what played, so tests can hear the game.
class AudioDevice {
 public:
  enum class Change { Play, Schedule, ScheduleEnd, Stop, Pause, UnPause, Volume, Pitch };

  virtual ~AudioDevice() = default;

  static AudioDevice& Of(World& world);
  static AudioDevice& Current();
  // Replace the device before channels play on it.
  static AudioDevice& Install(World& world, std::unique_ptr<AudioDevice> device);

  // The device clock in seconds; scheduled starts and ends are given in it.
  [[nodiscard]] virtual double Time() const = 0;
  // A clip by resource path (e.g. "SFX/SFX_Popup"); null when there is none.
  [[nodiscard]] virtual std::shared_ptr<const AudioClip> LoadClip(const std::string& resourcePath) = 0;
  // Every change of a channel, after it took effect.
  virtual void OnChannelChange(const AudioChannel& channel, Change change) = 0;

  // A resource path may only name something below the sound folder: letters, digits, "_-. /", no "..".
  [[nodiscard]] static bool IsSafeResourcePath(const std::string& path);
};

}  // namespace engine
