#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/CurrencyEvents.h"

namespace engine {
class GameObject;
}  // namespace engine

// The panel that says a pack costs more coins than the player has, and points to the gem shop.
class NotEnoughGoldGemScreen final : public engine::Component {
 public:
  void OnPressGoShop(int type);
  void OnPressCloseScreen();

  [[nodiscard]] bool IsScreenOpen() const { return m_IsScreenOpen; }

  // Scene data: one panel per resource index (0 coins, 1 gems, 2 energy).
  std::vector<engine::GameObject*> m_ScreenList;

  bool m_IsScreenOpen = false;
  bool m_CanDrag = true;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HideAll();
  void CPlayer_OnNotEnoughCurrency(const CEventPlayer_NotEnoughCurrency& evt);
  void CPlayer_OnPressBackButton(const CEventPlayer_OnPressBackButton& evt);
};
