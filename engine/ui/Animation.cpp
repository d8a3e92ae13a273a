/*
 * Plays named clips on its game object: Play() picks a clip and resets the time, then Update()
 * advances it, fires the events passed and samples the pose. Once and ClampForever clips end on
 * their last pose, while other modes loop. current_ points into clips_, so it must follow when a
 * clip there is replaced. Rewind(), Sample() and SampleAt() pose the object without waiting for a
 * frame.
 */
#include "engine/ui/Animation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) return;
  for (auto& existing : clips_)
    if (existing->name == clip->name) {
      // Redirected before the old clip is released, or current_ would dangle. Playback goes on in
      // the new clip at the same time.
      if (current_ == existing.get()) current_ = clip.get();
      existing = std::move(clip);  // a clip of the same name replaces the old one
      return;
    }
  clips_.push_back(std::move(clip));
}

const AnimationClip* Animation::FindClip(std::string_view name) const {
  for (const auto& c : clips_)
    if (c->name == name) return c.get();
  return nullptr;
}

const AnimationClip* Animation::Require(std::string_view name) const {
  const AnimationClip* clip = FindClip(name);
  if (clip == nullptr) Log().warn("Animation on {} has no clip \"{}\"", gameObject().Path(), name);
  return clip;
}

void Animation::SetDefaultClip(std::string name, bool playAutomatically) {
  defaultClip_ = std::move(name);
  playAutomatically_ = playAutomatically;
}

void Animation::OnEnable() {
  if (playAutomatically_ && !defaultClip_.empty()) Play(defaultClip_);
}

bool Animation::Play(std::string_view name) {
  const AnimationClip* clip = Require(name);
  if (clip == nullptr) return false;
  current_ = clip;
  time_ = 0.0f;
  pass_ = 0;
  playing_ = true;
  current_->Sample(gameObject(), 0.0f);
  return true;
}

bool Animation::Play() {
  if (defaultClip_.empty()) {
    Log().warn("Animation on {} has no default clip", gameObject().Path());
    return false;
  }
  return Play(defaultClip_);
}

void Animation::Stop() { playing_ = false; }

void Animation::Rewind() {
  time_ = 0.0f;
  if (current_ != nullptr) current_->Sample(gameObject(), 0.0f);
}

bool Animation::Rewind(std::string_view name) {
  const AnimationClip* clip = Require(name);
  if (clip == nullptr) return false;
  // Rewinding another clip shows its first pose but leaves the time of the current one alone.
  if (clip == current_) time_ = 0.0f;
  clip->Sample(gameObject(), 0.0f);
  return true;
}

void Animation::Sample() {
  if (current_ != nullptr) current_->Sample(gameObject(), time_);
}

bool Animation::SampleAt(std::string_view name, float normalizedTime) {
  const AnimationClip* clip = Require(name);
  if (clip == nullptr) return false;
  current_ = clip;
  // Stopped so that Update() does not move on from the requested pose.
  playing_ = false;
  time_ = normalizedTime * clip->length;
  clip->Sample(gameObject(), time_);
  return true;
}

bool Animation::IsPlaying(std::string_view name) const {
  return playing_ && current_ != nullptr && current_->name == name;
}

float Animation::Length(std::string_view name) const {
  const AnimationClip* clip = FindClip(name);
  return clip ? clip->length : 0.0f;
}

std::string Animation::CurrentClip() const { return current_ ? current_->name : std::string(); }

float Animation::NormalizedTime() const {
  return current_ == nullptr || current_->length <= 0.0f ? 0.0f : time_ / current_->length;
}

void Animation::FireEvents(float from, float to) const {
  // The start is excluded and the end included, so a key that falls exactly on a frame's time does
  // not fire again in the next frame.
  for (const AnimationEventKey& e : current_->events)
    if (e.time > from && e.time <= to) onEvent.Invoke(e.name);
}

void Animation::Update() {
  if (!playing_ || current_ == nullptr) return;
  const AnimationClip* clip = current_;
  const float length = clip->length;
  const float before = time_;
  time_ += world().DeltaTime() * speed_;
  // A clip without length comes here in any wrap mode, because the looping part divides by the
  // length.
  if (length <= 0.0f || clip->wrapMode == WrapMode::Once || clip->wrapMode == WrapMode::ClampForever) {
    if (time_ < length) {
      FireEvents(before, time_);
      clip->Sample(gameObject(), time_);
      return;
    }
    FireEvents(before, length);
    time_ = std::max(0.0f, length);
    clip->Sample(gameObject(), time_);
    if (clip->wrapMode == WrapMode::ClampForever && length > 0.0f) return;  // holds the last pose, still playing
    // Cleared before the completion, so a handler that calls Play() is not stopped again.
    playing_ = false;
    onComplete.Invoke(clip->name);
    return;
  }
  // Looping: events of every pass crossed this frame, then the pose inside the current pass.
  const float passes = std::floor(time_ / length);
  if (passes >= 1.0f) {
    FireEvents(before, length);
    // The -1 lets a key at time 0 fire in the new pass. With length 1, a frame from 0.9 to 1.2
    // fires the keys in (0.9, 1], then those up to 0.2.
    FireEvents(-1.0f, time_ - passes * length);
  } else {
    FireEvents(before, time_);
  }
  time_ -= passes * length;
  pass_ = (pass_ + static_cast<int>(passes)) % 2;
  // Odd passes play backwards: with length 2, 0.5 s into one gives the pose at 1.5.
  const float pose = clip->wrapMode == WrapMode::PingPong && pass_ == 1 ? length - time_ : time_;
  clip->Sample(gameObject(), pose);
}

}  // namespace engine
