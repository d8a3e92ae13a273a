#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Color.h"

// Rounded boxes of any size from one corner picture: four tinted corners and two crossing bars.
namespace kit {

// A rounded box filling its parent, inset on every side; the radius shrinks to fit a small parent. The pieces
// take no taps. Returns the box's object, whose children are the pieces (recoloured with SetBoxColor).
engine::GameObject& RoundBox(engine::GameObject& parent, const std::string& name, float radius, engine::Color color,
                             float inset = 0.0f);
void SetBoxColor(engine::GameObject& box, engine::Color color);
// The cartoon shadow under a raised piece: the same rounded box in the shadow colour, `drop` units lower. Add it
// before the face, so the face lies on top.
engine::GameObject& DropShadow(engine::GameObject& parent, float radius, float drop = 12.0f);
// The soft white gloss across the upper part of a raised piece, filling `parent` inset by `side` units at the
// sides; drawn over the face.
engine::GameObject& Gloss(engine::GameObject& parent, float side);
// An invisible picture over the whole object, so taps anywhere on it reach its button.
void MakeTapArea(engine::GameObject& object);

}  // namespace kit
