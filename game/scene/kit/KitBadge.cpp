/*
 * Assembles two small display pieces, a badge and a counter chip, from nodes, rounded boxes and
 * text. Each root is sized before its boxes are added, because RoundBox reads the parent's size to
 * fit the corner radius.
 */
#include "game/scene/kit/KitBadge.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scene/kit/KitColors.h"
#include "game/scene/kit/KitLayout.h"
#include "game/scene/kit/KitShape.h"
#include "game/scene/kit/KitText.h"

namespace kit {

engine::GameObject& Badge(engine::GameObject& parent, const std::string& name, const std::string& text, float diameter) {
  engine::GameObject& root = Node(parent, name);
  Place(root, kTopRight, {diameter * 0.2f, diameter * 0.2f}, {diameter, diameter});
  // A radius of `diameter` is more than fits, so RoundBox cuts it to half the side: at 64 the ring
  // gets 32 and the dot, 5 units in, gets 27.
  RoundBox(root, "Ring", diameter, color::kOnColor);
  RoundBox(root, "Dot", diameter, color::kBadge, 5.0f);
  AddPlainText(root, "Text", text, TextStyle::Number, engine::TextAnchor::MiddleCenter, diameter * 0.1f);
  return root;
}

CounterChipParts CounterChip(engine::GameObject& parent, const std::string& name, const std::string& iconSprite,
                             const std::string& amount, engine::Vector2 size) {
  engine::GameObject& root = Node(parent, name);
  Place(root, kCenter, {0, 0}, size);
  RoundBox(root, "Pill", size.y * 0.5f, color::kBar.WithAlpha(0.82f));
  engine::GameObject& icon = Node(root, "Icon");
  Place(icon, kLeft, {-size.y * 0.12f, 0.0f}, {size.y * 1.15f, size.y * 1.15f});
  auto& image = icon.AddComponent<engine::Image>();
  image.SetSprite(iconSprite);
  image.SetRaycastTarget(false);
  engine::GameObject& box = Node(root, "AmountBox");
  auto& rt = Fill(box);
  // At 330x96 the box is 129.6 narrower and moves 52.8 right, so it runs from 117.6 to 318, clear
  // of the icon, which ends at 98.88.
  rt.SetSizeDelta({-(size.y * 1.1f + 24.0f), -12.0f});
  rt.SetAnchoredPosition({size.y * 0.55f, 0.0f});
  engine::Text& text = AddPlainText(box, "Amount", amount, TextStyle::Number, engine::TextAnchor::MiddleRight);
  return {&root, &text};
}

}  // namespace kit
