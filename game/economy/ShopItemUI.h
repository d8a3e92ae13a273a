#pragma once

#include "engine/core/Component.h"
#include "game/core/BigNumberValue.h"
#include "game/economy/EShopItem.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class ShopScreen;

// One entry of the gem shop: a coin pack (70 minutes of the current earnings times its factor) or a premium
// card pack, sold for gems once the server has validated the purchase.
class ShopItemUI final : public engine::Component {
 public:
  void Init(ShopScreen* shopScreen);
  void OnPressButton();
  void ShowArrowIndicator();
  void HideArrowIndicator();

  [[nodiscard]] bool IsGoldPack() const;

  // Scene data.
  EShopItem m_ShopItem = EShopItem::Gold1;
  bool m_IsShopExtension = false;
  int m_GemCost = 200;
  float m_GoldGainMultiplyValue = 1.0f;
  engine::Text* m_Text2 = nullptr;
  engine::Text* m_GemCostText = nullptr;
  engine::GameObject* m_ArrowIndicator = nullptr;

  BigNumberValue m_MoneyBoostGainAmount{};
  ShopScreen* m_ShopScreen = nullptr;
};
