// The keyboard's bar: a dark band at the bottom with the text being typed on a light field and how to finish.

#include "game/scene/menus/KeyboardBarBuilder.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scene/kit/KitColors.h"
#include "game/scene/kit/KitLayout.h"
#include "game/scene/kit/KitShape.h"
#include "game/scene/kit/KitText.h"
#include "game/screens/TouchKeyboardBar.h"

namespace {

constexpr int kKeyboardSortingOrder = 110;  // over everything, as a phone's keyboard is
constexpr float kBarHeight = 250.0f;
constexpr float kFieldHeight = 120.0f;

}  // namespace

void BuildKeyboardBar(engine::World& world) {
  engine::Canvas& canvas = engine::Canvas::Create(world, "KeyboardCanvas");
  canvas.SetSortingOrder(kKeyboardSortingOrder);
  engine::GameObject& root = kit::Node(canvas.gameObject(), "KeyboardBar");
  kit::Fill(root);
  auto& bar = root.AddComponent<TouchKeyboardBar>();

  engine::GameObject& group = kit::Node(root, "Bar");
  // The whole width of the screen, whatever its shape, along the bottom edge.
  engine::RectTransform& rt = kit::Fill(group);
  rt.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  rt.SetPivot({0.5f, 0.0f});
  rt.SetSizeDelta({0.0f, kBarHeight});
  rt.SetAnchoredPosition({0.0f, 0.0f});
  kit::RoundBox(group, "Band", 0.0f, kit::color::kPage);
  engine::GameObject& well = kit::Node(group, "Well");
  kit::Band(well, 24.0f, kBarHeight - 24.0f - kFieldHeight, 40.0f);
  engine::GameObject& field = kit::RoundBox(well, "Field", 24.0f, kit::color::kPanel);
  bar.m_TypedText = &kit::AddPlainText(field, "Typed", "|", kit::TextStyle::Heading, engine::TextAnchor::MiddleLeft, 28.0f);
  bar.m_TypedText->SetColor(kit::color::kInk);
  engine::GameObject& hint = kit::Node(group, "Hint");
  kit::Band(hint, 24.0f + kFieldHeight + 10.0f, 20.0f, 40.0f);
  kit::AddText(hint, "Text", "Enter to confirm, Esc to cancel", kit::TextStyle::Caption).SetColor(kit::color::kOnColorSoft);
  bar.m_BarGrp = &group;
  group.SetActive(false);
}
