/*
 * Stacks the layers of a modal panel: a dimming backdrop, a card and a title bar. Later children
 * lie on top, so shadow, outline, face and content are added in that order. The title bar goes on
 * the object passed in and does not move the content, so callers leave room for it themselves.
 */
#include "game/scene/kit/KitPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scene/kit/KitButton.h"
#include "game/scene/kit/KitColors.h"
#include "game/scene/kit/KitLayout.h"
#include "game/scene/kit/KitShape.h"
#include "game/scene/kit/KitText.h"

namespace kit {

namespace {
constexpr float kPanelRadius = 44.0f;
constexpr float kOutline = 6.0f;
}  // namespace

engine::GameObject& Backdrop(engine::GameObject& parent, const std::string& name) {
  engine::GameObject& root = Node(parent, name);
  Fill(root);
  auto& dim = root.AddComponent<engine::Image>();
  dim.SetColor(color::kBackdrop);
  dim.SetRaycastTarget(true);  // nothing behind takes a tap
  return root;
}

PanelParts Panel(engine::GameObject& parent, const std::string& name, engine::Vector2 size) {
  engine::GameObject& root = Node(parent, name);
  Place(root, kCenter, {0, 0}, size);
  MakeTapArea(root);  // a tap on the panel is the panel's, not the backdrop's
  DropShadow(root, kPanelRadius, 14.0f);
  RoundBox(root, "Outline", kPanelRadius, color::kPanelEdge);
  // The radius shrinks by the inset, 44 to 38, so both curves share a centre and the rim stays 6
  // wide round the corners.
  RoundBox(root, "Face", kPanelRadius - kOutline, color::kPanel, kOutline);
  engine::GameObject& content = Node(root, "Content");
  Fill(content, 36.0f);
  return {&root, &content};
}

TitleBarParts TitleBar(engine::GameObject& panel, const std::string& titleTerm, bool withClose) {
  engine::GameObject& bar = Node(panel, "TitleBar");
  auto& rt = Place(bar, kTop, {0, -10.0f}, {0, kTitleBarHeight});
  // Place has set the pivot to the top middle; the anchors now widen to the whole top edge, so a
  // delta of -20 means 10 units in on each side: 980 in a 1000 wide panel.
  rt.SetAnchors({0, 1}, {1, 1});
  rt.SetSizeDelta({-20.0f, kTitleBarHeight});
  RoundBox(bar, "Band", 36.0f, color::kTitleBar);
  Gloss(bar, 30.0f);
  // Taken off both sides to keep the title box centred; 140 clears the button, which reaches 16 +
  // 108 = 124 in from the right.
  const float closeRoom = withClose ? 140.0f : 40.0f;
  engine::GameObject& titleBox = Node(bar, "TitleBox");
  Band(titleBox, 10.0f, 10.0f, closeRoom);
  engine::Text& title = AddText(titleBox, "Title", titleTerm, TextStyle::Title);
  TitleBarParts parts{&bar, &title, nullptr};
  if (withClose) {
    engine::Button& close = CloseButton(bar, "CloseButton");
    Place(close.gameObject(), kRight, {-16.0f, 0.0f}, {108.0f, 108.0f});
    parts.close = &close;
  }
  return parts;
}

}  // namespace kit
