#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animation;
class Image;
class RectTransform;
}  // namespace engine

// One button of the main menu's bottom bar: grows and shows its label when its page is focused, shrinks and
// greys out otherwise, and can carry a highlight, a notification mark and a lock.
class BtmUI_Grp final : public engine::Component {
 public:
  // ---- scene references
  engine::GameObject* m_BGImage = nullptr;         // the background, white when selected, grey otherwise
  engine::Image* m_WhiteIcon = nullptr;
  engine::GameObject* m_ArrowGrp = nullptr;
  engine::GameObject* m_HighlightBG = nullptr;
  engine::GameObject* m_NotificationIcon = nullptr;
  engine::GameObject* m_LockedIcon = nullptr;
  engine::GameObject* m_Label = nullptr;
  engine::GameObject* m_IconGrp = nullptr;         // scaled down when squeezed
  engine::Animation* m_PopupAnim = nullptr;

  bool m_IsHighlighted = false;  // the pop-up has played: the button stands selected
  bool m_IsSqueezed = false;
  bool m_IsLocked = false;
  float m_SqueezedLabelHeight = 40.0f;

  void OnSelected();
  void OnDeSelected();
  void ShowLocked(bool isLocked);
  // The "look here" state: highlight background and notification mark (ignored while locked).
  void SetHighlight(bool isHighlight);
  [[nodiscard]] bool IsShowingHighlight() const;

 protected:
  void Start() override;

 private:
  void CheckSqueeze();
};
