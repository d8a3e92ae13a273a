/*
 * Drives the look of one bottom tab: selected or idle, locked or open, highlighted or not. Flags
 * remember these states for later calls, and a check shortly after the start may rearrange the
 * tab, which also changes the popup animations it uses. Linked objects may be null and are then
 * skipped.
 */
#include "game/screens/BtmUI_Grp.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/kit/KitColors.h"
#include "game/scene/kit/KitShape.h"

void BtmUI_Grp::Start() {
  // A selection made within this tenth of a second picks its popup clip before the squeeze has
  // been decided.
  After(0.1f, [this] { CheckSqueeze(); });
}

void BtmUI_Grp::CheckSqueeze() {
  if (m_Label == nullptr) return;
  const auto* label = m_Label->GetComponent<engine::RectTransform>();
  const engine::Screen& screen = engine::Screen::Of(world());
  if (label == nullptr || screen.height() <= 0) return;
  // On short screens the label would be too small to read: the icon shrinks and the label gets its room.
  const float r = 1920.0f / static_cast<float>(screen.height());
  if (label->rect().height * r >= m_SqueezedLabelHeight) return;
  // From here on the Far variants of the popup clips are played. The steps below are not
  // repeatable: a second pass would raise the arrow by another 12 units.
  m_IsSqueezed = true;
  if (m_IconGrp != nullptr)
    if (auto* rt = m_IconGrp->GetComponent<engine::RectTransform>()) rt->SetLocalScale({0.8f, 0.8f, 1.0f});
  auto* rt = m_Label->GetComponent<engine::RectTransform>();
  rt->SetSizeDelta({rt->sizeDelta().x, m_SqueezedLabelHeight});
  if (m_ArrowGrp != nullptr)
    if (auto* arrow = m_ArrowGrp->GetComponent<engine::RectTransform>())
      arrow->SetAnchoredPosition({arrow->anchoredPosition().x, arrow->anchoredPosition().y + 12.0f});
}

void BtmUI_Grp::OnSelected() {
  if (m_BGImage != nullptr) kit::SetBoxColor(*m_BGImage, kit::color::kTabFocused);
  if (m_Label != nullptr) m_Label->SetActive(true);
  if (m_WhiteIcon != nullptr) {
    m_WhiteIcon->gameObject().SetActive(true);
    m_WhiteIcon->SetColor(kit::color::kInk);
  }
  if (m_ArrowGrp != nullptr) m_ArrowGrp->SetActive(true);
  if (m_PopupAnim != nullptr) m_PopupAnim->Play(m_IsSqueezed ? "BottomIconPopupFar" : "BottomIconPopup");
  m_IsHighlighted = true;
}

void BtmUI_Grp::OnDeSelected() {
  if (m_BGImage != nullptr) kit::SetBoxColor(*m_BGImage, kit::color::kTabIdle);
  if (m_Label != nullptr) m_Label->SetActive(false);
  // The white glyph stays in view on the grey background: an empty tab would say nothing.
  if (m_WhiteIcon != nullptr) m_WhiteIcon->SetColor(kit::color::kOnColor);
  if (m_ArrowGrp != nullptr) m_ArrowGrp->SetActive(false);
  // The reverse clip plays only after a selection, so deselecting a tab that is already idle
  // causes no movement.
  if (m_IsHighlighted) {
    if (m_PopupAnim != nullptr) m_PopupAnim->Play(m_IsSqueezed ? "BottomIconPopupReverseFar" : "BottomIconPopupReverse");
    m_IsHighlighted = false;
  }
}

void BtmUI_Grp::ShowLocked(bool isLocked) {
  m_IsLocked = isLocked;
  if (m_LockedIcon != nullptr) m_LockedIcon->SetActive(isLocked);
  if (m_WhiteIcon != nullptr) m_WhiteIcon->SetAlpha(isLocked ? 0.25f : 1.0f);
  // Locking also puts out a highlight that is showing. Unlocking does not bring it back;
  // SetHighlight has to be called again.
  if (isLocked) {
    if (m_HighlightBG != nullptr) m_HighlightBG->SetActive(false);
    if (m_NotificationIcon != nullptr) m_NotificationIcon->SetActive(false);
  }
}

void BtmUI_Grp::SetHighlight(bool isHighlight) {
  // Requests made while locked are dropped, not stored for later.
  if (m_IsLocked) return;
  if (m_HighlightBG != nullptr) m_HighlightBG->SetActive(isHighlight);
  if (m_NotificationIcon != nullptr) m_NotificationIcon->SetActive(isHighlight);
}

// Reads the icon's own switch, so it can be true while a parent is hidden; without an icon it is
// false even if the highlight background is on.
bool BtmUI_Grp::IsShowingHighlight() const { return m_NotificationIcon != nullptr && m_NotificationIcon->activeSelf(); }
