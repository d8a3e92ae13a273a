#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Plays clips by name on its object and the objects below it, one at a time, advanced by the frame loop.
// Playing a clip poses its first frame at once; a clip that plays once poses its last frame when it ends and
// then reports completion. Asking for a clip it does not have logs a warning and changes nothing.
class Animation : public Component {
 public:
  Signal<const std::string&> onComplete;  // the clip's name, when a clip that plays once reaches its end
  Signal<const std::string&> onEvent;     // the event key's name, as playback passes it

  void AddClip(std::shared_ptr<const AnimationClip> clip);
  void AddClip(AnimationClip clip) { AddClip(std::make_shared<const AnimationClip>(std::move(clip))); }
  [[nodiscard]] bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
  [[nodiscard]] const AnimationClip* FindClip(std::string_view name) const;
  // Played when the object becomes active, if set to play automatically.
  void SetDefaultClip(std::string name, bool playAutomatically = true);

  bool Play(std::string_view name);
  bool Play();  // the default clip
  void Stop();
  // Back to the start of the current clip (or the named one), posing it there; playing goes on if it was.
  void Rewind();
  bool Rewind(std::string_view name);
  // Poses the current clip at its current time.
  void Sample();
  // Makes `name` the current clip, stopped, posed at a fraction of its length.
  bool SampleAt(std::string_view name, float normalizedTime);

  [[nodiscard]] bool IsPlaying() const { return playing_; }
  [[nodiscard]] bool IsPlaying(std::string_view name) const;
  [[nodiscard]] float Length(std::string_view name) const;  // 0 for a clip it does not have
  [[nodiscard]] std::string CurrentClip() const;
  [[nodiscard]] float time() const { return time_; }
  [[nodiscard]] float NormalizedTime() const;
  [[nodiscard]] float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  const AnimationClip* Require(std::string_view name) const;  // warns when missing
  void FireEvents(float from, float to) const;

  std::vector<std::shared_ptr<const AnimationClip>> clips_;
  std::string defaultClip_;
  bool playAutomatically_ = false;
  const AnimationClip* current_ = nullptr;
  float time_ = 0.0f;
  float speed_ = 1.0f;
  int pass_ = 0;  // 1 while a ping-pong clip plays backwards
  bool playing_ = false;
};

}  // namespace engine
