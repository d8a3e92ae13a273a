#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/CurrencyEvents.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The panels that say what the player lacks: coins for a pack (pointing to the gem shop's coin packs), gems for
// a gem-shop item (saying where gems come from); and the one that shows gems just received.
class NotEnoughGoldGemScreen final : public engine::Component {
 public:
  void OnPressGoShop(int type);
  void OnPressCloseScreen();

  [[nodiscard]] bool IsScreenOpen() const { return m_IsScreenOpen; }
  // Whether this frame's back key is this screen's: a panel is open, or the key has just closed one. The screen
  // under a panel (the gem shop) leaves the key alone then, so one press closes one screen.
  [[nodiscard]] bool HoldsTheBackKey() const;

  // Scene data: one panel per resource index (0 coins, 1 gems, 2 energy).
  std::vector<engine::GameObject*> m_ScreenList;
  // Scene data: the gems-received panel, its amount, and the line thanking for the newsletter.
  engine::GameObject* m_GetGemScreen = nullptr;
  engine::Text* m_GetGemText = nullptr;
  engine::GameObject* m_NewsletterText = nullptr;

  bool m_IsScreenOpen = false;
  bool m_CanDrag = true;
  uint64_t m_BackClosedFrame = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HideAll();
  void CPlayer_OnNotEnoughCurrency(const CEventPlayer_NotEnoughCurrency& evt);
  void CPlayer_OnPressBackButton(const CEventPlayer_OnPressBackButton& evt);
  void CPlayer_OnOpenGetGemScreen(const CEventPlayer_OpenGetGemScreen& evt);
  void MarkOpen();
};
