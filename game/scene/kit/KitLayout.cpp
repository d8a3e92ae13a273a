/*
 * Creates interface nodes and sets their rectangles, either pinned at one point or stretched with
 * the parent. Place and Band overwrite anchors, pivot, size and offset, so a piece can be placed
 * again later and the last call wins.
 */
#include "game/scene/kit/KitLayout.h"

#include "engine/core/World.h"

namespace kit {

engine::GameObject& Node(engine::GameObject& parent, const std::string& name) {
  engine::GameObject& object = parent.world().CreateObject(name, &parent);
  object.AddComponent<engine::RectTransform>();
  return object;
}

static engine::RectTransform& RectOf(engine::GameObject& object) {
  auto* rt = object.GetComponent<engine::RectTransform>();
  return rt != nullptr ? *rt : object.AddComponent<engine::RectTransform>();
}

engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size) {
  engine::RectTransform& rt = RectOf(object);
  // With both anchors at one point, the size delta is the size itself, whatever the parent
  // measures.
  rt.SetAnchors(anchor, anchor);
  rt.SetPivot(anchor);
  rt.SetAnchoredPosition(offset);
  rt.SetSizeDelta(size);
  return rt;
}

engine::RectTransform& Fill(engine::GameObject& object, float inset) {
  engine::RectTransform& rt = RectOf(object);
  rt.Stretch(inset);
  return rt;
}

engine::RectTransform& Band(engine::GameObject& object, float top, float bottom, float side) {
  engine::RectTransform& rt = RectOf(object);
  rt.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rt.SetPivot({0.5f, 0.5f});
  // Against stretched anchors the delta is a difference from the parent's size: insets of 8 and 18
  // give -26 in height and a shift of 5 up.
  rt.SetSizeDelta({-2.0f * side, -(top + bottom)});
  rt.SetAnchoredPosition({0.0f, (bottom - top) * 0.5f});
  return rt;
}

}  // namespace kit
