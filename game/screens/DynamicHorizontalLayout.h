#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class BtmUI_Grp;

// The bottom bar's row: the focused page's button is wider, the others narrower, so the bar keeps its width.
class DynamicHorizontalLayout final : public engine::Component {
 public:
  std::vector<BtmUI_Grp*> m_ButtonList;  // one per page
  engine::GameObject* m_NewShopOfferGrp = nullptr;    // badges over button 0
  engine::GameObject* m_NewShopMonsterGrp = nullptr;
  int m_CurrentIndex = 0;   // set by the main menu
  int m_PreviousIndex = -1;
  float m_WidthChange = 0.5f;
  float m_WidthShrinkMultiplier = 1.2f;

  // Highlight and notification of one button; button 0 also shows or hides the new-card badge.
  void SetHighlightBottomButton(int index, bool isHighlight, int specialIndex);
  [[nodiscard]] float BaseWidth() const { return m_BaseWidth; }

 protected:
  void Start() override;
  void Update() override;

 private:
  float m_BaseWidth = 0.0f;
  float m_BaseHeight = 0.0f;
};
