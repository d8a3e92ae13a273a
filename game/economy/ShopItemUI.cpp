/*
 * Fills in a shop entry's coin amount and price, then on a press either reports missing gems or
 * hands the entry to the ShopScreen that Init stored.
 */
#include "game/economy/ShopItemUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/core/events/CurrencyEvents.h"
#include "game/economy/ShopGameMode.h"
#include "game/economy/ShopScreen.h"
#include "game/player/CPlayerData.h"

bool ShopItemUI::IsGoldPack() const {
  return m_ShopItem == EShopItem::Gold1 || m_ShopItem == EShopItem::Gold2 || m_ShopItem == EShopItem::Gold3;
}

void ShopItemUI::Init(ShopScreen* shopScreen) {
  m_ShopScreen = shopScreen;
  if (IsGoldPack()) {
    // Starting again from the current earnings keeps repeated Init calls from compounding.
    // Earnings of 100 a minute with a factor of 2 give 100 × 2 × 70 = 14000 coins.
    m_MoneyBoostGainAmount = ShopGameMode::GetEarningPerMinute();
    m_MoneyBoostGainAmount.MultiplyValue(m_GoldGainMultiplyValue);
    m_MoneyBoostGainAmount.MultiplyValue(70.0f);
    if (m_Text2 != nullptr) m_Text2->SetText(GameInstance::GetBigNumberValueString(m_MoneyBoostGainAmount, true, "", "+"));
  }
  if (m_GemCostText != nullptr) m_GemCostText->SetText(std::to_string(m_GemCost));
}

void ShopItemUI::ShowArrowIndicator() {
  if (m_ArrowIndicator != nullptr) m_ArrowIndicator->SetActive(true);
}

void ShopItemUI::HideArrowIndicator() {
  if (m_ArrowIndicator != nullptr) m_ArrowIndicator->SetActive(false);
}

void ShopItemUI::OnPressButton() {
  HideArrowIndicator();
  if (m_ShopScreen == nullptr) return;
  // Having exactly the cost is enough: 200 gems pass for a 200-gem item, 199 do not. This only
  // reads the local balance; BuyItem still asks the server.
  if (CPlayerData::S().m_GemAmount < m_GemCost) {
    engine::Log().info("Not enough gem");
    m_ShopScreen->ShowNotEnoughGemText();
    // The notice says what is missing; the panel says where gems come from, so the press is never a dead end.
    CEventManager::Queue<CEventPlayer_NotEnoughCurrency>(1);
    return;
  }
  m_ShopScreen->BuyItem(*this);
}
