#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/ui/RectTransform.h"

// Placing kit pieces. Positions are canvas units on the 1080x1920 portrait canvas, y up.
namespace kit {

// Anchor points of the parent's rectangle.
inline constexpr engine::Vector2 kCenter{0.5f, 0.5f};
inline constexpr engine::Vector2 kTop{0.5f, 1.0f};
inline constexpr engine::Vector2 kBottom{0.5f, 0.0f};
inline constexpr engine::Vector2 kLeft{0.0f, 0.5f};
inline constexpr engine::Vector2 kRight{1.0f, 0.5f};
inline constexpr engine::Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr engine::Vector2 kTopRight{1.0f, 1.0f};
inline constexpr engine::Vector2 kBottomLeft{0.0f, 0.0f};
inline constexpr engine::Vector2 kBottomRight{1.0f, 0.0f};

// A new child with a RectTransform.
engine::GameObject& Node(engine::GameObject& parent, const std::string& name);
// Pins a rectangle of `size` to an anchor of its parent: the anchor and the pivot are the same point, and
// `offset` moves it from there (Place(obj, kTopRight, {-20, -20}, {100, 100}) sits 20 units in from the corner).
engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size);
// Fills the parent, inset on every side.
engine::RectTransform& Fill(engine::GameObject& object, float inset = 0.0f);
// Fills the parent between two insets from its top and bottom, full width less `side` on each side.
engine::RectTransform& Band(engine::GameObject& object, float top, float bottom, float side = 0.0f);

}  // namespace kit
