/*
 * Builds raised buttons by stacking parts under one root: a dark base, a face with gloss, then a
 * label or glyph, and last the tap area and the button component. The parts carry fixed names and
 * recolouring finds them again by those names, so a renamed part would keep its old colour. The
 * boxes and the glyph take no taps; the root's own invisible picture does.
 */
#include "game/scene/kit/KitButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scene/kit/KitColors.h"
#include "game/scene/kit/KitLayout.h"
#include "game/scene/kit/KitShape.h"
#include "game/scene/kit/KitText.h"

namespace kit {

namespace {

constexpr float kDepth = 10.0f;  // how far the face stands above its base

// Base (darker, lower), face, and the gloss on the face's upper half.
void Raised(engine::GameObject& root, float radius, engine::Color face) {
  engine::GameObject& base = RoundBox(root, "Base", radius, color::Shade(face, 0.62f));
  // The base moves 5 down while the face ends 10 above the root's bottom, so 15 units of base show
  // below the face.
  base.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, -kDepth * 0.5f});
  engine::GameObject& top = RoundBox(root, "Face", radius, face);
  Band(top, 0.0f, kDepth, 0.0f);
  Gloss(top, radius * 0.5f);
}

engine::Button& Finish(engine::GameObject& root) {
  MakeTapArea(root);
  return root.AddComponent<engine::Button>();
}

}  // namespace

engine::Color ColorOf(ButtonStyle style) {
  switch (style) {
    case ButtonStyle::Primary:
      return color::kPrimary;
    case ButtonStyle::Secondary:
      return color::kSecondary;
    case ButtonStyle::Accent:
      return color::kAccent;
    case ButtonStyle::Gem:
      return color::kGem;
    case ButtonStyle::Danger:
      return color::kDanger;
    case ButtonStyle::Disabled:
      return color::kDisabled;
  }
  // Reached only by a value outside the enum; leaving out `default` lets compilers warn when a new
  // style has no case.
  return color::kSecondary;
}

engine::Button& Button(engine::GameObject& parent, const std::string& name, const std::string& labelTerm,
                       ButtonStyle style, engine::Vector2 size) {
  engine::GameObject& root = Node(parent, name);
  Place(root, kCenter, {0, 0}, size);
  Raised(root, size.y * 0.5f, ColorOf(style));
  engine::GameObject& labelBox = Node(root, "LabelBox");
  // The face's bottom inset is added to the lower margin so the label centres on the face, not on
  // the root: insets of 8 and 18 put it 5 units up.
  Band(labelBox, 8.0f, kDepth + 8.0f, size.y * 0.32f);
  AddText(labelBox, "Label", labelTerm, TextStyle::Button);
  return Finish(root);
}

engine::Button& IconButton(engine::GameObject& parent, const std::string& name, const std::string& icon,
                           ButtonStyle style, float diameter) {
  engine::GameObject& root = Node(parent, name);
  Place(root, kCenter, {0, 0}, {diameter, diameter});
  Raised(root, diameter * 0.5f, ColorOf(style));
  engine::GameObject& glyph = Node(root, "Icon");
  Place(glyph, kCenter, {0.0f, kDepth * 0.5f}, {diameter * 0.62f, diameter * 0.62f});
  auto& image = glyph.AddComponent<engine::Image>();
  image.SetSprite("kit_icon_" + icon);
  image.SetRaycastTarget(false);
  return Finish(root);
}

engine::Button& CloseButton(engine::GameObject& parent, const std::string& name) {
  return IconButton(parent, name, "close", ButtonStyle::Danger, 108.0f);
}

void SetButtonStyle(engine::Button& button, ButtonStyle style) {
  const engine::Color face = ColorOf(style);
  if (engine::GameObject* base = button.gameObject().Find("Base")) SetBoxColor(*base, color::Shade(face, 0.62f));
  if (engine::GameObject* top = button.gameObject().Find("Face")) {
    // SetBoxColor would also tint the gloss, which is a child of the face, and turn its
    // see-through white into the solid face colour.
    for (engine::GameObject* piece : top->children())
      if (piece->name() != "Gloss") piece->GetComponent<engine::Image>()->SetColor(face);
  }
  button.SetInteractable(style != ButtonStyle::Disabled);
}

}  // namespace kit
