#pragma once

#include "engine/core/Component.h"
#include "game/core/events/CurrencyEvents.h"

namespace engine {
class Animation;
class GameObject;
class Text;
}  // namespace engine

// The floating "+ $" text over the shop that shows each customer payment of the idle income.
class AddMoneyListener final : public engine::Component {
 public:
  static constexpr const char* kFloatClip = "AddMoneyFloat";

  // Scene data: the text's object is shown and hidden; the animation floats it up.
  engine::GameObject* m_TextGrp = nullptr;
  engine::Text* m_Text = nullptr;
  engine::Animation* m_Anim = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CPlayer_OnAddCoin(const CEventPlayer_AddCoin& evt);
};
