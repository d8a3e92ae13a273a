#pragma once

#include <vector>

#include "game/core/events/CardEvents.h"
#include "game/economy/EShopItem.h"
#include "game/screens/GenericSliderScreen.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class CardOpeningSequence;
class ShopItemUI;
class CServerEvent_ValidateShopGoldPurchaseCallback;
class CServerEvent_ValidateShopPackPurchaseCallback;

class NotEnoughGoldGemScreen;

// The gem shop: a slide-in list of coin packs and premium card packs. Every purchase is validated by the server
// before anything is granted; one purchase waits for its answer at a time.
class ShopScreen final : public GenericSliderScreen {
 public:
  static constexpr float kScrollDelay = 0.02f;
  static constexpr float kAnswerTimeout = 15.0f;

  ShopScreen();
  [[nodiscard]] bool IsScreenOpen() const { return m_IsScreenOpen; }

  void HighlightShopItem(EShopItem shopItem);
  void ScrollToUIDelayed(EShopItem shopItem, bool instantSnapToPos, float offsetY);
  void ScrollToUI(engine::RectTransform* targetUI, bool instantSnapToPos, float offsetY);
  void SlideToPremiumPack();
  void ShowNotEnoughGemText();
  // Asks the server to validate the item's purchase; ignored while another purchase waits for its answer.
  void BuyItem(ShopItemUI& item);
  [[nodiscard]] bool IsWaitingForServer() const { return m_Buying != nullptr; }

  // Scene data.
  std::vector<ShopItemUI*> m_ShopItemUIList;
  CardOpeningSequence* m_OpenPackCardScreen = nullptr;
  engine::GameObject* m_NotEnoughGemText = nullptr;
  // Scene data: the panels that open over the shop; while one holds the back key the shop stays open.
  NotEnoughGoldGemScreen* m_PanelsAbove = nullptr;
  engine::GameObject* m_AlreadyPurchasedText = nullptr;
  engine::Text* m_MoneyText = nullptr;
  engine::Text* m_GemText = nullptr;
  engine::Text* m_MoneyTextFollow = nullptr;
  engine::Text* m_GemTextFollow = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void Init() override;
  void OnOpenScreen() override;
  void OnCloseScreen() override;

 private:
  [[nodiscard]] ShopItemUI* FindEntry(EShopItem shopItem) const;
  void UpdateGroupPosition();
  void InitItems();
  void HideNotices();
  void OnGoldAnswer(const CServerEvent_ValidateShopGoldPurchaseCallback& evt);
  void OnPackAnswer(const CServerEvent_ValidateShopPackPurchaseCallback& evt);
  void CPlayer_OnPressBackButton(const CEventPlayer_OnPressBackButton& evt);
  void StopWaiting();

  ShopItemUI* m_Buying = nullptr;
  double m_BuyingSince = 0.0;
};
