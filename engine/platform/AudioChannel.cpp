/*
 * Computes a channel's playback position from the device clock instead of advancing it each frame.
 * The position is a base reached at a base time, plus the time since then multiplied by the pitch.
 * Pausing, resuming and changing pitch therefore move that base so that earlier playback keeps its
 * value. Most changes are reported to the world's device once the fields are updated.
 */
#include "engine/platform/AudioChannel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/platform/AudioDevice.h"

namespace engine {

AudioChannel::AudioChannel(std::string name, World* world)
    : name_(std::move(name)), world_(world != nullptr ? world : &World::Require()) {}

double AudioChannel::Now() const { return AudioDevice::Of(*world_).Time(); }

double AudioChannel::PositionAt(double now) const {
  if (!started_) return 0.0;
  if (paused_) return basePosition_;
  const double from = std::max(baseTime_, startTime_);
  // Before a scheduled start the elapsed time is held at zero, and after the scheduled end it
  // stops growing. Started at 10 with pitch 2, time 13 gives 6 s; a 4 s clip then reports 2 when
  // looping and 4 when not.
  double position = basePosition_ + std::max(0.0, std::min(now, endTime_) - from) * std::max(0.0f, pitch_);
  if (!clip_) return position;
  if (loop_) return clip_->length() > 0.0 ? std::fmod(position, clip_->length()) : 0.0;
  return std::min(position, clip_->length());
}

void AudioChannel::SetClip(std::shared_ptr<const AudioClip> clip) {
  // Stopping first means the device is told while the old clip is still set.
  if (started_) Stop();
  clip_ = std::move(clip);
}

void AudioChannel::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  AudioDevice::Of(*world_).OnChannelChange(*this, AudioDevice::Change::Volume);
}

void AudioChannel::SetPitch(float pitch) {
  const double now = Now();
  if (started_ && !paused_) {
    // Time already played counts at the old pitch. After 3 s at pitch 1, a change to 2 gives 5 one
    // second later, not 8.
    basePosition_ = PositionAt(now);
    baseTime_ = std::max(now, startTime_);
  }
  pitch_ = pitch;
  AudioDevice::Of(*world_).OnChannelChange(*this, AudioDevice::Change::Pitch);
}

void AudioChannel::Play() {
  const double now = Now();
  started_ = true;
  paused_ = false;
  startTime_ = now;
  baseTime_ = now;
  basePosition_ = 0.0;
  // Clears an end left from an earlier run, so SetScheduledEndTime has to come after Play or
  // PlayScheduled.
  endTime_ = std::numeric_limits<double>::infinity();
  AudioDevice::Of(*world_).OnChannelChange(*this, AudioDevice::Change::Play);
}

void AudioChannel::PlayScheduled(double deviceTime) {
  started_ = true;
  paused_ = false;
  startTime_ = deviceTime;
  baseTime_ = deviceTime;
  basePosition_ = 0.0;
  endTime_ = std::numeric_limits<double>::infinity();
  AudioDevice::Of(*world_).OnChannelChange(*this, AudioDevice::Change::Schedule);
}

void AudioChannel::SetScheduledEndTime(double deviceTime) {
  endTime_ = deviceTime;
  AudioDevice::Of(*world_).OnChannelChange(*this, AudioDevice::Change::ScheduleEnd);
}

void AudioChannel::Stop() {
  const bool wasStarted = started_;
  started_ = false;
  paused_ = false;
  basePosition_ = 0.0;
  if (wasStarted) AudioDevice::Of(*world_).OnChannelChange(*this, AudioDevice::Change::Stop);
}

void AudioChannel::Pause() {
  if (!started_ || paused_) return;
  // Must run before paused_ is set, because PositionAt returns the stored base for a paused
  // channel.
  basePosition_ = PositionAt(Now());
  paused_ = true;
  AudioDevice::Of(*world_).OnChannelChange(*this, AudioDevice::Change::Pause);
}

void AudioChannel::UnPause() {
  if (!started_ || !paused_) return;
  paused_ = false;
  // Restarting the base at the present leaves the paused time out of the position.
  baseTime_ = std::max(Now(), startTime_);
  AudioDevice::Of(*world_).OnChannelChange(*this, AudioDevice::Change::UnPause);
}

bool AudioChannel::isPlaying() const {
  if (!started_ || paused_ || !clip_) return false;
  const double now = Now();
  if (now >= endTime_) return false;
  if (now < startTime_ || loop_) return true;
  const double from = std::max(baseTime_, startTime_);
  // The length is measured at pitch 1, so a 4 s clip at pitch 2 runs out after 2 s.
  return basePosition_ + (now - from) * std::max(0.0f, pitch_) < clip_->length();
}

double AudioChannel::time() const { return PositionAt(Now()); }

}  // namespace engine
