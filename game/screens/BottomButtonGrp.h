#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/events/CardEvents.h"

namespace engine {
class Animation;
}

// The bottom bar's buttons as a group: the press tween of a button, and the highlight other screens raise on it.
class BottomButtonGrp final : public engine::Component {
 public:
  std::vector<engine::Animation*> m_ButtonAnimList;     // the press tween of each button
  std::vector<engine::GameObject*> m_HighlightList;     // the highlight object of each button

  void OnPressButton(int index);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUpdateBottomGroupUI(const CEventPlayer_UpdateBottomGroupUI& evt);
};
