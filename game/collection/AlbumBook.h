#pragma once

namespace engine {
class Animation;
class Component;
class GameObject;
}  // namespace engine

// The two page sides of an album book and the layers they move between while a page turns. Forward, the page
// in front turns away to show the new one beneath it; in reverse the new page turns in over it. Either way the
// new side ends on the top layer. Both albums turn their pages this way.
class AlbumBook {
 public:
  AlbumBook(engine::Animation* flip1, engine::Animation* flip2, engine::GameObject* topLayer,
            engine::GameObject* bottomLayer)
      : flip_{flip1, flip2}, top_(topLayer), bottom_(bottomLayer) {}

  // Puts side `frontSide` (0 or 1) on the top layer and the other under it.
  void Relayer(int frontSide) const;
  // Turns from `frontSide` to the other side, which the caller has drawn; `owner` runs the delayed steps.
  void Turn(engine::Component& owner, int frontSide, bool reverse) const;

  static constexpr float kTurnSeconds = 0.5f;

 private:
  engine::Animation* flip_[2];
  engine::GameObject* top_;
  engine::GameObject* bottom_;
};
