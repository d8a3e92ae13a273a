#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/platform/AudioClip.h"

namespace engine {

class World;

// One voice of the world's audio device: a clip with volume, pitch and loop flag, played now or from a
// scheduled device time. Whether it is still playing follows from the device clock, the clip's length and the
// pitch, so a one-shot effect frees itself when it has run out, headless or not.
class AudioChannel {
 public:
  explicit AudioChannel(std::string name, World* world = nullptr);  // null: the current world

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // Changing the clip stops what was playing.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  [[nodiscard]] float volume() const { return volume_; }
  void SetVolume(float volume);
  [[nodiscard]] float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  [[nodiscard]] bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  void Play();                              // from the start, now
  void PlayScheduled(double deviceTime);    // from the start, at that time of the device clock
  void SetScheduledEndTime(double deviceTime);
  void Stop();
  void Pause();
  void UnPause();

  // True from Play (or PlayScheduled, also before its start) until stopped, paused, past the scheduled end or,
  // without loop, past the clip's end.
  [[nodiscard]] bool isPlaying() const;
  // Position in the clip, seconds.
  [[nodiscard]] double time() const;
  // Device times of the last start (now or scheduled) and of the scheduled end (infinite when none).
  [[nodiscard]] double scheduledStart() const { return startTime_; }
  [[nodiscard]] double scheduledEnd() const { return endTime_; }

 private:
  double Now() const;
  double PositionAt(double now) const;

  std::string name_;
  World* world_;
  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool started_ = false;
  bool paused_ = false;
  double startTime_ = 0.0;  // device time playback begins
  double endTime_ = std::numeric_limits<double>::infinity();
  double basePosition_ = 0.0;  // position reached at baseTime_
  double baseTime_ = 0.0;
};

}  // namespace engine
