/*
 * Builds the bottom bar and its tabs as trees of nodes and returns pointers to the parts a screen
 * will switch. BottomBar makes the row, and Tab is then called once per button with that row as
 * parent. The focus and status parts (highlight, label box, arrow, badge, lock) start inactive, so
 * a new tab shows its idle look until a screen turns something on.
 */
#include "game/scene/kit/KitTabs.h"

#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scene/kit/KitBadge.h"
#include "game/scene/kit/KitColors.h"
#include "game/scene/kit/KitLayout.h"
#include "game/scene/kit/KitShape.h"
#include "game/scene/kit/KitText.h"

namespace kit {

BottomBarParts BottomBar(engine::GameObject& parent, const std::string& name) {
  engine::GameObject& root = Node(parent, name);
  auto& rt = Place(root, kBottom, {0, 0}, {0, kBottomBarHeight});
  // Stretches the bar between the parent's bottom corners. With stretched anchors the size delta's
  // x is added to the parent's width, so 0 means exactly as wide as the parent.
  rt.SetAnchors({0, 0}, {1, 0});
  rt.SetSizeDelta({0, kBottomBarHeight});
  auto& ground = root.AddComponent<engine::Image>();
  ground.SetColor(color::kBar);
  ground.SetRaycastTarget(true);  // taps on the bar never reach the page behind
  engine::GameObject& edge = Node(root, "Edge");
  auto& edgeRect = Place(edge, kTop, {0, 0}, {0, 8});
  edgeRect.SetAnchors({0, 1}, {1, 1});
  edgeRect.SetSizeDelta({0, 8});
  edge.AddComponent<engine::Image>().SetColor(color::kTitleBar);
  edge.GetComponent<engine::Image>()->SetRaycastTarget(false);
  engine::GameObject& buttons = Node(root, "Buttons");
  // The insets leave 210 - 18 - 16 = 176 units of height for the row. The layout group does not
  // size its children, so callers must pass a tab height that suits this.
  Band(buttons, 18.0f, 16.0f, 0.0f);
  auto& row = buttons.AddComponent<engine::HorizontalLayoutGroup>();
  row.SetChildControlSize(false, false);
  row.SetSpacing(0.0f);
  return {&root, &buttons};
}

TabParts Tab(engine::GameObject& row, const std::string& name, const std::string& icon, const std::string& labelTerm,
             float width, float height) {
  TabParts parts;
  engine::GameObject& root = Node(row, name);
  Place(root, kTopLeft, {0, 0}, {width, height});
  parts.root = &root;

  engine::GameObject& highlight = Node(root, "Highlight");
  // The negative inset lets the glow stick out 6 units on every side of the tab. It is created
  // before the background so that it lies behind it.
  Fill(highlight, -6.0f);
  RoundBox(highlight, "Glow", 40.0f, color::kTabFocused.WithAlpha(0.45f));
  highlight.SetActive(false);
  parts.highlight = &highlight;

  engine::GameObject& background = RoundBox(root, "Background", 36.0f, color::kTabIdle, 6.0f);
  parts.background = &background;

  engine::GameObject& group = Node(root, "IconGroup");
  Fill(group);
  parts.iconGroup = &group;
  engine::GameObject& glyph = Node(group, "Icon");
  auto& glyphRect = Place(glyph, kCenter, {0, 12}, {96, 96});
  glyphRect.SetPivot({0.5f, 0.5f});
  parts.icon = &glyph.AddComponent<engine::Image>();
  parts.icon->SetSprite("kit_icon_" + icon);
  parts.icon->SetRaycastTarget(false);
  engine::GameObject& labelBox = Node(group, "LabelBox");
  auto& labelRect = Place(labelBox, kBottom, {0, 10}, {width - 16.0f, 44});
  // From here the label box follows the group's width less 16 units, for instance 164 in a tab 180
  // wide, instead of keeping the fixed width given to Place.
  labelRect.SetAnchors({0, 0}, {1, 0});
  labelRect.SetSizeDelta({-16.0f, 44});
  parts.label = &AddText(labelBox, "Label", labelTerm, TextStyle::Caption);
  parts.label->SetColor(color::kInk);
  parts.label->SetFont("Bold");
  // The box is hidden, not the text in it. Code that shows the label must activate the text's
  // parent, because activating the text alone leaves it under an inactive object.
  labelBox.SetActive(false);

  engine::GameObject& arrow = Node(root, "Arrow");
  Place(arrow, kTop, {0, 26}, {44, 26});
  auto& arrowImage = arrow.AddComponent<engine::Image>();
  arrowImage.SetSprite("kit_icon_left");
  arrowImage.SetColor(color::kTabFocused);
  arrowImage.SetRaycastTarget(false);
  // The left glyph turned a quarter clockwise points up. The 44 by 26 size is measured before the
  // turn, so on screen the arrow is 26 wide and 44 high.
  arrow.GetComponent<engine::RectTransform>()->SetLocalEulerAngles({0, 0, -90});
  arrow.SetActive(false);
  parts.arrow = &arrow;

  parts.notification = &Badge(root, "Notification", "!", 52.0f);
  parts.notification->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-8, -8});
  parts.notification->SetActive(false);

  engine::GameObject& locked = Node(root, "Locked");
  Place(locked, kCenter, {0, 0}, {72, 72});
  auto& lockImage = locked.AddComponent<engine::Image>();
  lockImage.SetSprite("kit_icon_lock");
  lockImage.SetColor(color::kOnColorSoft);
  lockImage.SetRaycastTarget(false);
  locked.SetActive(false);
  parts.locked = &locked;

  MakeTapArea(root);
  parts.button = &root.AddComponent<engine::Button>();
  return parts;
}

}  // namespace kit
