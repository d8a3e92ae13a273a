#pragma once

#include <functional>
#include <string>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"
#include "game/scene/kit/KitButton.h"

class CardUI;

namespace engine {
class Animation;
class Button;
class GameObject;
}  // namespace engine

// What the collection's screens add to the shared drawing helpers: card faces placed by their centre, and the
// show and hide clips their groups play.
class CollectionWidgets {
 public:
  static constexpr engine::Color kNight{0.07f, 0.06f, 0.13f, 1.0f};
  static constexpr engine::Color kViolet{0.56f, 0.49f, 1.0f, 1.0f};
  static constexpr engine::Color kMist{0.78f, 0.78f, 0.86f, 1.0f};
  static constexpr engine::Color kRed{0.93f, 0.32f, 0.30f, 1.0f};
  static constexpr engine::Color kGreen{0.30f, 0.83f, 0.46f, 1.0f};

  // A card face `width` canvas units wide, centred at `centre` in its parent (y up).
  static CardUI& Card(engine::GameObject& parent, const std::string& name, engine::Vector2 centre, float width);
  // A round kit button with a glyph ("left", "right", "close", ...), centred at `centre`.
  static engine::Button& IconAt(engine::GameObject& parent, const std::string& name, const std::string& icon,
                                kit::ButtonStyle style, engine::Vector2 centre, engine::Vector2 size,
                                std::function<void()> onClick);
  // "Show" fades the object in while it grows from `fromScale`; "Hide" fades it out.
  static engine::Animation& ShowHideClips(engine::GameObject& object, const std::string& show, const std::string& hide,
                                          float seconds, float fromScale = 1.0f);
  // One clip that fades the object's alpha from `from` to `to`.
  static engine::Animation& FadeClip(engine::GameObject& object, const std::string& name, float from, float to,
                                     float seconds);
};
