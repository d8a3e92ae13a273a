/*
 * Gives the focused menu button a larger width than the others and passes the selected or
 * deselected state to each button, but only when m_CurrentIndex differs from m_PreviousIndex.
 */
#include "game/screens/DynamicHorizontalLayout.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/BtmUI_Grp.h"

// Button 0 supplies the base size for the whole row, read after 0.1 s. Until then m_BaseWidth is 0
// and Update returns before it touches m_PreviousIndex, so the first selection is not lost.
void DynamicHorizontalLayout::Start() {
  After(0.1f, [this] {
    if (m_ButtonList.empty() || m_ButtonList[0] == nullptr) return;
    const auto* rt = m_ButtonList[0]->gameObject().GetComponent<engine::RectTransform>();
    if (rt == nullptr) return;
    m_BaseWidth = rt->sizeDelta().x;
    m_BaseHeight = rt->sizeDelta().y;
  });
}

void DynamicHorizontalLayout::Update() {
  if (m_BaseWidth <= 0.0f || m_CurrentIndex == m_PreviousIndex) return;
  m_PreviousIndex = m_CurrentIndex;
  const float n = static_cast<float>(m_ButtonList.size());
  for (size_t i = 0; i < m_ButtonList.size(); ++i) {
    BtmUI_Grp* button = m_ButtonList[i];
    auto* rt = button->gameObject().GetComponent<engine::RectTransform>();
    const bool focused = static_cast<int>(i) == m_CurrentIndex;
    // With the default settings, six buttons and a base width of 100, the focused one gets 150 and
    // the others 100 * (1 - 0.5 * 1.2 / 6) = 90, which keeps the row at 600.
    const float width = focused ? m_BaseWidth * (1.0f + m_WidthChange) : m_BaseWidth * (1.0f - m_WidthChange * m_WidthShrinkMultiplier / n);
    rt->SetSizeDelta({width, m_BaseHeight});
    if (focused) button->OnSelected();
    else button->OnDeSelected();
  }
  if (auto* layout = gameObject().GetComponent<engine::LayoutGroup>()) layout->Rebuild();
}

void DynamicHorizontalLayout::SetHighlightBottomButton(int index, bool isHighlight, int /*specialIndex*/) {
  if (index < 0 || index >= static_cast<int>(m_ButtonList.size())) return;
  m_ButtonList[static_cast<size_t>(index)]->SetHighlight(isHighlight);
  if (index == 0 && m_NewShopMonsterGrp != nullptr) m_NewShopMonsterGrp->SetActive(isHighlight);
}
