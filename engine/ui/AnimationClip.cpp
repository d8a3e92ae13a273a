/*
 * Turns clip data into a pose. Sample clamps the time once, evaluates each track's curve at it and
 * hands the value to Apply, which writes it to the matching component; sprite tracks follow,
 * choosing a key instead of blending. Nothing about playback is remembered here, so looping, speed
 * and the firing of the stored events are left to the caller. Tracks run in the order they were
 * added, so when two drive the same property of one object the later one wins.
 */
#include "engine/ui/AnimationClip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// An empty path means the root itself; a null result makes Sample skip the track.
GameObject* Resolve(GameObject& root, const std::string& path) { return path.empty() ? &root : root.Find(path); }

void Apply(GameObject& obj, AnimatedProperty property, float v) {
  auto* t = obj.GetComponent<Transform>();
  // Each axis has its own track, so the whole vector is read, one component replaced and the rest
  // written back. Tracks for x and y on the same object therefore add up to one position.
  auto setPos = [&](int axis) {
    Vector3 p = t->localPosition();
    (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
    t->SetLocalPosition(p);
  };
  auto setScale = [&](int axis) {
    Vector3 s = t->localScale();
    (axis == 0 ? s.x : axis == 1 ? s.y : s.z) = v;
    t->SetLocalScale(s);
  };
  auto setRotation = [&](int axis) {
    Vector3 r = t->localEulerAngles();
    (axis == 0 ? r.x : axis == 1 ? r.y : r.z) = v;
    t->SetLocalEulerAngles(r);
  };
  switch (property) {
    case AnimatedProperty::PositionX: if (t) setPos(0); return;
    case AnimatedProperty::PositionY: if (t) setPos(1); return;
    case AnimatedProperty::PositionZ: if (t) setPos(2); return;
    case AnimatedProperty::ScaleX: if (t) setScale(0); return;
    case AnimatedProperty::ScaleY: if (t) setScale(1); return;
    case AnimatedProperty::ScaleZ: if (t) setScale(2); return;
    case AnimatedProperty::RotationX: if (t) setRotation(0); return;
    case AnimatedProperty::RotationY: if (t) setRotation(1); return;
    case AnimatedProperty::RotationZ: if (t) setRotation(2); return;
    case AnimatedProperty::AnchoredX:
    case AnimatedProperty::AnchoredY:
      if (auto* rt = obj.GetComponent<RectTransform>()) {
        Vector2 p = rt->anchoredPosition();
        (property == AnimatedProperty::AnchoredX ? p.x : p.y) = v;
        rt->SetAnchoredPosition(p);
      }
      return;
    case AnimatedProperty::Alpha:
      // Only one of the two is written: an object with both a group and a graphic keeps the
      // graphic's own alpha.
      if (auto* group = obj.GetComponent<CanvasGroup>())
        group->SetAlpha(v);
      else if (auto* graphic = obj.GetComponent<Graphic>())
        graphic->SetAlpha(v);
      return;
    case AnimatedProperty::FillAmount:
      if (auto* image = obj.GetComponent<Image>()) image->SetFillAmount(v);
      return;
    case AnimatedProperty::Active:
      // The comparison is strict, so exactly 0.5 hides the object. On a linear curve from 0 to 1
      // over one second it appears just after the half second.
      obj.SetActive(v > 0.5f);
      return;
  }
}

}  // namespace

AnimationClip& AnimationClip::Track(std::string path, AnimatedProperty property, AnimationCurve curve) {
  tracks.push_back(AnimationTrack{std::move(path), property, std::move(curve)});
  return *this;
}

AnimationClip& AnimationClip::Sprites(std::string path, std::vector<SpriteKey> keys) {
  // Sample relies on time order. The stable sort keeps keys of equal time as given, so the last of
  // them is the one shown.
  std::stable_sort(keys.begin(), keys.end(), [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
  spriteTracks.push_back(SpriteTrack{std::move(path), std::move(keys)});
  return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string eventName) {
  events.push_back(AnimationEventKey{time, std::move(eventName)});
  return *this;
}

void AnimationClip::Sample(GameObject& root, float time) const {
  // The inner max keeps the upper bound from dropping below the lower one, which std::clamp does
  // not allow; a negative length poses at 0.
  time = std::clamp(time, 0.0f, std::max(0.0f, length));
  for (const AnimationTrack& track : tracks)
    if (GameObject* obj = Resolve(root, track.path)) Apply(*obj, track.property, track.curve.Evaluate(time));
  for (const SpriteTrack& track : spriteTracks) {
    GameObject* obj = Resolve(root, track.path);
    auto* image = obj ? obj->GetComponent<Image>() : nullptr;
    if (image == nullptr || track.keys.empty()) continue;
    // Starting from the first key shows its sprite even before its time. With keys at 0, 0.5 and
    // 1, time 0.7 ends on the one at 0.5.
    const SpriteKey* shown = &track.keys.front();
    for (const SpriteKey& k : track.keys)
      if (k.time <= time) shown = &k;
    image->SetSprite(shown->sprite);
  }
}

}  // namespace engine
