#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/AnimationCurve.h"

namespace engine {

class GameObject;

// What a track changes on the object at its path.
enum class AnimatedProperty {
  PositionX, PositionY, PositionZ,  // local position
  AnchoredX, AnchoredY,             // a RectTransform's anchored position
  ScaleX, ScaleY, ScaleZ,
  RotationX, RotationY, RotationZ,  // Euler degrees
  Alpha,                            // the object's canvas group, else its graphic's colour
  FillAmount,                       // an Image's fill
  Active,                           // shown while the value is above 0.5
};

enum class WrapMode { Once, Loop, PingPong, ClampForever };

struct AnimationTrack {
  std::string path;  // below the animated object, "" for the object itself
  AnimatedProperty property = AnimatedProperty::PositionX;
  AnimationCurve curve;
};

struct SpriteKey {
  float time = 0.0f;
  std::string sprite;
};

// Sprite swaps of an Image: each key's sprite holds until the next key.
struct SpriteTrack {
  std::string path;
  std::vector<SpriteKey> keys;  // in time order
};

// A named moment of a clip, reported to the animation's event listeners when playback passes it.
struct AnimationEventKey {
  float time = 0.0f;
  std::string name;
};

// A clip is data made by the scene builder: keyframed tracks over `length` seconds.
struct AnimationClip {
  AnimationClip() = default;
  AnimationClip(std::string clipName, float clipLength, WrapMode wrap = WrapMode::Once)
      : name(std::move(clipName)), length(clipLength), wrapMode(wrap) {}

  std::string name;
  float length = 1.0f;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<AnimationTrack> tracks;
  std::vector<SpriteTrack> spriteTracks;
  std::vector<AnimationEventKey> events;

  AnimationClip& Track(std::string path, AnimatedProperty property, AnimationCurve curve);
  AnimationClip& Sprites(std::string path, std::vector<SpriteKey> keys);
  AnimationClip& Event(float time, std::string eventName);

  // Poses the objects below `root` as the clip has them at `time` seconds (clamped to the clip). Tracks whose
  // object or component is missing are passed over.
  void Sample(GameObject& root, float time) const;
};

}  // namespace engine
