/*
 * Drives the gem shop from opening to a settled purchase. An entry's press reaches BuyItem, which
 * remembers the entry in m_Buying, listens for the matching answer and calls the server; the
 * answer handler stops the wait and queues the coin and gem changes or opens the pack. m_Buying is
 * the lock on this path: while it is set, further purchases are ignored, and an answer, a timeout
 * or disabling the screen clears it. Scrolling works apart from that, by moving the list offset
 * until the wanted entry lines up with a reference point.
 */
#include "game/economy/ShopScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardOpeningSequence.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/core/events/CurrencyEvents.h"
#include "game/core/events/ServerEvents.h"
#include "game/economy/CurrencyParticleSpawnerManager.h"
#include "game/economy/EconomyLinks.h"
#include "game/economy/NotEnoughGoldGemScreen.h"
#include "game/economy/ShopGameMode.h"
#include "game/economy/ShopItemUI.h"

namespace {

// Switching the object off and on again makes a notice that is already showing start afresh.
void Restart(engine::GameObject* notice) {
  if (notice == nullptr) return;
  notice->SetActive(false);
  notice->SetActive(true);
}

float CanvasY(const engine::RectTransform* rt) {
  const engine::Rect r = rt->CanvasRect();
  return r.y + r.height * 0.5f;
}

}  // namespace

ShopScreen::ShopScreen() {
  // The entries are built shown; the list neither hides nor moves them.
  m_InitParentToPoolGrp = false;
  m_MaxPosX = 0.0f;
}

void ShopScreen::HideNotices() {
  if (m_NotEnoughGemText != nullptr) m_NotEnoughGemText->SetActive(false);
  if (m_AlreadyPurchasedText != nullptr) m_AlreadyPurchasedText->SetActive(false);
}

void ShopScreen::Awake() {
  HideNotices();
  InitItems();
}

void ShopScreen::OnEnable() {
  GenericSliderScreen::OnEnable();
  CEventManager::AddListener<CEventPlayer_OnPressBackButton>(this, &ShopScreen::CPlayer_OnPressBackButton);
}

void ShopScreen::OnDisable() {
  GenericSliderScreen::OnDisable();
  CEventManager::RemoveListener<CEventPlayer_OnPressBackButton>(this, &ShopScreen::CPlayer_OnPressBackButton);
  // Drops the purchase listeners too, so no answer is delivered to a disabled screen.
  StopWaiting();
}

void ShopScreen::InitItems() {
  for (ShopItemUI* item : m_ShopItemUIList)
    if (item != nullptr) item->Init(this);
}

void ShopScreen::Init() {
  HideNotices();
  GenericSliderScreen::Init();
  InitItems();
}

void ShopScreen::OnOpenScreen() {
  HideNotices();
  GenericSliderScreen::OnOpenScreen();
  CEventManager::Queue<CEventPlayer_UpdateBottomGroupUI>(3, true);
  // Runs on each opening so that the coin packs show amounts based on the earnings at that moment.
  InitItems();
}

void ShopScreen::OnCloseScreen() {
  // Read before the base call, which may clear it; the bottom group is told only when the shop
  // really was open.
  const bool wasOpen = m_IsScreenOpen;
  GenericSliderScreen::OnCloseScreen();
  if (wasOpen) CEventManager::Queue<CEventPlayer_UpdateBottomGroupUI>(3, false);
}

void ShopScreen::Update() {
  // Checked before the visibility test below, so a wait also expires while the screen group is
  // hidden.
  if (m_Buying != nullptr && world().TimeSinceStart() - m_BuyingSince > kAnswerTimeout) {
    // No answer came (the server call found nobody signed in, or the answer was lost): nothing was granted.
    engine::Log().warn("The shop purchase got no answer");
    StopWaiting();
  }
  if (m_ScreenGroup == nullptr || !m_ScreenGroup->activeInHierarchy()) return;
  GenericSliderScreen::Update();
  if (m_IsScreenOpen) {
    if (m_MoneyText != nullptr && m_MoneyTextFollow != nullptr) m_MoneyText->SetText(m_MoneyTextFollow->text());
    if (m_GemText != nullptr && m_GemTextFollow != nullptr) m_GemText->SetText(m_GemTextFollow->text());
  }
}

void ShopScreen::UpdateGroupPosition() {
  if (m_SliderGrp != nullptr) m_SliderGrp->SetLocalPosition({0.0f, m_LerpPosX, 0.0f});
}

ShopItemUI* ShopScreen::FindEntry(EShopItem shopItem) const {
  // Extension entries are skipped, and the first remaining match in list order wins.
  for (ShopItemUI* item : m_ShopItemUIList)
    if (item != nullptr && item->m_ShopItem == shopItem && !item->m_IsShopExtension) return item;
  return nullptr;
}

void ShopScreen::HighlightShopItem(EShopItem shopItem) {
  if (ShopItemUI* entry = FindEntry(shopItem)) entry->ShowArrowIndicator();
}

void ShopScreen::ScrollToUIDelayed(EShopItem shopItem, bool instantSnapToPos, float offsetY) {
  ShopItemUI* entry = FindEntry(shopItem);
  if (entry == nullptr) return;
  entry->ShowArrowIndicator();
  After(kScrollDelay, [this, entry, instantSnapToPos, offsetY] {
    ScrollToUI(entry->gameObject().GetComponent<engine::RectTransform>(), instantSnapToPos, offsetY);
  });
}

void ShopScreen::ScrollToUI(engine::RectTransform* targetUI, bool instantSnapToPos, float offsetY) {
  if (targetUI == nullptr || m_ScrollEndComparer == nullptr) return;
  // Finds the position by stepping: the group is really moved each time, because the remaining
  // distance is read from the target's canvas position. The drawn offset is kept here so that it
  // can be put back for a scroll that is not instant.
  const float remembered = m_LerpPosX;
  const float dt = std::max(world().DeltaTime(), 1.0f / 60.0f);
  for (int step = 0; step < 10000; ++step) {
    const float d = CanvasY(m_ScrollEndComparer) - CanvasY(targetUI) + offsetY;
    if (std::fabs(d) < 5.0f) break;
    // At a frame time of 1/60 s a distance of 600 moves 10 units, 30 would move 0.5 but is raised
    // to 1, and 3000 would move 50 but is cut to 30.
    const float move = std::clamp(std::fabs(d) * dt, 1.0f, 30.0f);
    m_PosX += d > 0.0f ? move : -move;
    m_PosX = std::clamp(m_PosX, m_MinPosX, m_MaxPosX);
    m_LerpPosX = m_PosX;
    UpdateGroupPosition();
    // Touching either end stops the search, since the clamp would hold the list there and an entry
    // near the end may never reach the reference point.
    if (m_PosX <= m_MinPosX || m_PosX >= m_MaxPosX) break;
  }
  // m_PosX keeps the position found; only the drawn offset returns to where it was, unless the
  // jump is meant to be instant.
  if (!instantSnapToPos) m_LerpPosX = remembered;
  UpdateGroupPosition();
}

void ShopScreen::SlideToPremiumPack() {
  if (ShopGameMode* shop = ShopGameMode::S().m_Live) shop->OpenShopScreenAndHighlightItem(EShopItem::FoilBasicPack, false);
}

void ShopScreen::ShowNotEnoughGemText() { Restart(m_NotEnoughGemText); }

void ShopScreen::BuyItem(ShopItemUI& item) {
  if (m_Buying != nullptr) return;
  // Set before the request goes out, and the listener is added first as well, so an answer cannot
  // come before the screen is ready for it.
  m_Buying = &item;
  m_BuyingSince = world().TimeSinceStart();
  if (item.IsGoldPack()) {
    CEventManager::AddListener<CServerEvent_ValidateShopGoldPurchaseCallback>(this, &ShopScreen::OnGoldAnswer);
    EconomyLinks::Server_ValidateShopGoldPurchase(item.m_ShopItem);
  } else {
    CEventManager::AddListener<CServerEvent_ValidateShopPackPurchaseCallback>(this, &ShopScreen::OnPackAnswer);
    EconomyLinks::Server_ValidateShopPackPurchase(item.m_ShopItem);
    EconomyLinks::SpendVirtualCurrency(item.m_GemCost, ShopItemName(item.m_ShopItem));
  }
}

void ShopScreen::StopWaiting() {
  // Both listeners are removed whichever was added, so this also runs when nothing is pending.
  CEventManager::RemoveListener<CServerEvent_ValidateShopGoldPurchaseCallback>(this, &ShopScreen::OnGoldAnswer);
  CEventManager::RemoveListener<CServerEvent_ValidateShopPackPurchaseCallback>(this, &ShopScreen::OnPackAnswer);
  m_Buying = nullptr;
}

void ShopScreen::OnGoldAnswer(const CServerEvent_ValidateShopGoldPurchaseCallback& evt) {
  // StopWaiting clears m_Buying, so the entry is taken first.
  ShopItemUI* item = m_Buying;
  StopWaiting();
  if (item == nullptr || !evt.m_IsSuccess || !evt.m_PurchaseSuccess) return;
  engine::Log().info("Shop gold purchase: the server grants {}", evt.m_GoldGet);
  CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gold, 100, false, true);
  CEventManager::Queue<CEventPlayer_AddCoin>(item->m_MoneyBoostGainAmount, false);
  CEventManager::Queue<CEventPlayer_AddGem>(-evt.m_GemCost, true);
}

void ShopScreen::OnPackAnswer(const CServerEvent_ValidateShopPackPurchaseCallback& evt) {
  StopWaiting();
  if (!evt.m_IsSuccess || !evt.m_PurchaseSuccess) return;
  GameInstance::S().m_ReopenShopScreen = true;
  // The shop steps aside for the pack without the closing sound; it comes back when the pack is taken.
  m_IsScreenOpen = false;
  if (m_ScreenGroup != nullptr) m_ScreenGroup->SetActive(false);
  if (m_OpenPackCardScreen != nullptr) m_OpenPackCardScreen->OpenScreen(evt.m_PackGet, false, true);
  CEventManager::Queue<CEventPlayer_AddGem>(-evt.m_GemCost, true);
}

void ShopScreen::CPlayer_OnPressBackButton(const CEventPlayer_OnPressBackButton& evt) {
  if (m_PanelsAbove != nullptr && m_PanelsAbove->HoldsTheBackKey()) return;
  if (!evt.m_IsAtMainMenu && m_IsScreenOpen) CloseScreen();
}
