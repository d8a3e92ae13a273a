/*
 * Lays out a row from left to right: the icon disc if there is one, the texts, and an empty slot
 * for the caller to fill. `left` tracks where the texts begin, and the texts take what the disc
 * and the slot leave over. The row is sized first, since the discs, boxes and text bands are all
 * measured from `size`.
 */
#include "game/scene/kit/KitListRow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scene/kit/KitColors.h"
#include "game/scene/kit/KitLayout.h"
#include "game/scene/kit/KitShape.h"
#include "game/scene/kit/KitText.h"

namespace kit {

ListRowParts ListRow(engine::GameObject& parent, const std::string& name, engine::Vector2 size, const std::string& icon,
                     const std::string& titleTerm, const std::string& detailTerm, float rightWidth) {
  engine::GameObject& root = Node(parent, name);
  Place(root, kCenter, {0, 0}, size);
  RoundBox(root, "Well", 30.0f, color::kPanelInset);
  ListRowParts parts;
  parts.root = &root;
  float left = 28.0f;
  if (!icon.empty()) {
    engine::GameObject& badge = Node(root, "IconBack");
    const float d = size.y - 36.0f;
    Place(badge, kLeft, {22.0f, 0.0f}, {d, d});
    RoundBox(badge, "Disc", d * 0.5f, color::kTitleBar);
    engine::GameObject& glyph = Node(badge, "Icon");
    Fill(glyph, d * 0.18f);
    parts.icon = &glyph.AddComponent<engine::Image>();
    parts.icon->SetSprite(icon);
    parts.icon->SetRaycastTarget(false);
    left = 22.0f + d + 22.0f;
  }
  engine::GameObject& texts = Node(root, "Texts");
  auto& rt = Fill(texts);
  // For a 900 wide, 150 high row with an icon and a 260 slot, left is 158: the width is 900 - 438
  // = 462 and the centre moves 61 left, so the texts run from 158 to 620, where the slot begins.
  rt.SetSizeDelta({-(left + rightWidth + 20.0f), -20.0f});
  rt.SetAnchoredPosition({(left - rightWidth - 20.0f) * 0.5f, 0.0f});
  if (detailTerm.empty()) {
    parts.title = &AddText(texts, "Title", titleTerm, TextStyle::Heading, engine::TextAnchor::MiddleLeft);
  } else {
    engine::GameObject& top = Node(texts, "TitleBox");
    Band(top, 0.0f, size.y * 0.46f);
    parts.title = &AddText(top, "Title", titleTerm, TextStyle::Heading, engine::TextAnchor::LowerLeft);
    engine::GameObject& bottom = Node(texts, "DetailBox");
    // The insets count from the text box, which is 20 shorter than the row: at 150 high the title
    // ends 61 down and the detail starts at 64.
    Band(bottom, size.y * 0.56f - 20.0f, 0.0f);
    parts.detail = &AddText(bottom, "Detail", detailTerm, TextStyle::Caption, engine::TextAnchor::UpperLeft);
  }
  engine::GameObject& right = Node(root, "Right");
  Place(right, kRight, {-20.0f, 0.0f}, {rightWidth, size.y - 24.0f});
  parts.right = &right;
  return parts;
}

}  // namespace kit
