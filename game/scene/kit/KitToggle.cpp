/*
 * Builds a switch as two complete looks, one on top of the other. The off track and knob stay in
 * place, and the "On" child, created after them, fills the same area with its own track and knob.
 * Changing state therefore means activating or hiding one object.
 */
#include "game/scene/kit/KitToggle.h"

#include "engine/ui/Button.h"
#include "game/scene/kit/KitColors.h"
#include "game/scene/kit/KitLayout.h"
#include "game/scene/kit/KitShape.h"

namespace kit {

namespace {

constexpr float kWidth = 176.0f;
constexpr float kHeight = 92.0f;

void Knob(engine::GameObject& parent, engine::Vector2 anchor, float x) {
  engine::GameObject& knob = Node(parent, "Knob");
  // The knob is 92 - 16 = 76 units across. Callers pass 8 or -8 for x, which gives the same 8-unit
  // gap at the side as above and below.
  Place(knob, anchor, {x, 0.0f}, {kHeight - 16.0f, kHeight - 16.0f});
  engine::GameObject& shadow = RoundBox(knob, "KnobShadow", kHeight, color::kShadow);
  shadow.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, -4.0f});
  RoundBox(knob, "KnobFace", kHeight, color::kOnColor);
}

}  // namespace

ToggleParts Toggle(engine::GameObject& parent, const std::string& name, bool isOn) {
  engine::GameObject& root = Node(parent, name);
  Place(root, kCenter, {0, 0}, {kWidth, kHeight});
  RoundBox(root, "Track", kHeight * 0.5f, color::kTrack);
  Knob(root, kLeft, 8.0f);
  engine::GameObject& on = Node(root, "On");
  Fill(on);
  RoundBox(on, "Track", kHeight * 0.5f, color::kPrimary);
  Knob(on, kRight, -8.0f);
  on.SetActive(isOn);
  MakeTapArea(root);
  return {&root, &root.AddComponent<engine::Button>(), &on};
}

}  // namespace kit
