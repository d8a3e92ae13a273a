/*
 * Turns the card collection into a per-minute income, pays it out in random customer purchases and
 * sells card packs for coins. EvaluateTotalFameCount stores the rate in the shared Statics,
 * EvaluateChunkEarning splits it into a queue of waits and amounts, and PayDueCustomer works
 * through that queue from Update. Coins are not changed here directly: payments and purchases are
 * queued as events. Nothing is planned or paid until the game data has loaded, and a new card
 * throws the current plan away so that the next one uses the new rate.
 */
#include "game/economy/ShopGameMode.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardOpeningSequence.h"
#include "game/cards/GameCameraMovement.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/core/events/CurrencyEvents.h"
#include "game/core/events/ServerEvents.h"
#include "game/economy/EconomyLinks.h"
#include "game/economy/OfflineMoneyScreen.h"
#include "game/economy/ShopScreen.h"
#include "game/player/CPlayerData.h"

ShopGameMode::Statics& ShopGameMode::S() { return engine::WorldStatic<Statics>(); }

void ShopGameMode::SetFoilChanceBoost(int increaseChance, float time) {
  Statics& s = S();
  s.m_FoilChanceIncrease = increaseChance;
  // A new boost replaces a running one: its time starts from zero and is not added to what was
  // left.
  s.m_FoilChanceBoostTimer = 0.0f;
  s.m_FoilChanceBoostTime = time;
  if (s.m_Live != nullptr && s.m_Live->m_FoilChanceBoostVFX != nullptr) s.m_Live->m_FoilChanceBoostVFX->SetActive(true);
}

void ShopGameMode::ShowTapVFX(engine::Vector2 position) {
  ShopGameMode* live = S().m_Live;
  if (live == nullptr) return;
  // Takes the first idle effect from the pool that Start fills. When all of them are still
  // playing, the tap shows nothing.
  for (engine::GameObject* tap : live->m_TapVFXPool) {
    if (tap->activeSelf()) continue;
    if (auto* rt = tap->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition(position);
    tap->SetActive(true);
    return;
  }
}

void ShopGameMode::Awake() {
  m_CurrentSelectedPackIndex = -1;
  m_EarningTimeList.clear();
  m_EarningValueList.clear();
  m_EarningNotationList.clear();
  // Registers this shop for the static functions and the economy seam, which reach it through
  // m_Live and do nothing to it while that is null.
  S().m_Live = this;
}

void ShopGameMode::Start() {
  if (m_OpenCardPackFocusTarget != nullptr)
    m_OpenCardPackFocusTarget->SetLocalPosition(m_OpenCardPackFocusTarget->localPosition() +
                                                m_OpenCardPackFocusTargetPosOffset);
  if (m_BuyCardPackBtn != nullptr) m_BuyCardPackBtn->SetActive(false);
  m_TapVFXPool.clear();
  if (m_TapVFXGrp != nullptr)
    for (engine::GameObject* child : m_TapVFXGrp->children()) m_TapVFXPool.push_back(child);
}

void ShopGameMode::OnEnable() {
  CEventManager::AddListener<CEventPlayer_GameDataFinishLoaded>(this, &ShopGameMode::CPlayer_OnGameDataFinishLoaded);
  CEventManager::AddListener<CServerEvent_FinishBackendDataLoading>(this, &ShopGameMode::OnFinishBackendDataLoading);
  CEventManager::AddListener<CEventPlayer_OnFinishGetNewCard>(this, &ShopGameMode::CPlayer_OnFinishGetNewCard);
}

void ShopGameMode::OnDisable() {
  CEventManager::RemoveListener<CEventPlayer_GameDataFinishLoaded>(this,
                                                                   &ShopGameMode::CPlayer_OnGameDataFinishLoaded);
  CEventManager::RemoveListener<CServerEvent_FinishBackendDataLoading>(this,
                                                                       &ShopGameMode::OnFinishBackendDataLoading);
  CEventManager::RemoveListener<CEventPlayer_OnFinishGetNewCard>(this, &ShopGameMode::CPlayer_OnFinishGetNewCard);
}

void ShopGameMode::OnDestroy() {
  // The check keeps a shop that has since registered itself from being cleared by the destruction
  // of an older one.
  if (S().m_Live == this) S().m_Live = nullptr;
  CSingleton<ShopGameMode>::OnDestroy();
}

void ShopGameMode::CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {
  // Opens the gate in Update; until then the timers stand still and neither customers, energy nor
  // the back key are handled.
  m_FinishLoading = true;
  EvaluateTotalFameCount();
}

void ShopGameMode::OnFinishBackendDataLoading(const CServerEvent_FinishBackendDataLoading&) {
  // The order matters: the offline evaluation reads the rate that this call stores, and with the
  // rate still at zero the absence would earn nothing.
  EvaluateTotalFameCount();
  EvaluateOfflineEarning(true);
}

void ShopGameMode::CPlayer_OnFinishGetNewCard(const CEventPlayer_OnFinishGetNewCard&) {
  EvaluateTotalFameCount();
  // Drops the payments still pending at the old rate. The empty list makes EvaluateChunkEarning
  // plan a full minute afresh on the next Update. The three lists are read by the same position,
  // so they are cleared together.
  m_EarningTimeList.clear();
  m_EarningValueList.clear();
  m_EarningNotationList.clear();
}

void ShopGameMode::EvaluateTotalFameCount() {
  m_FameTable.Refresh();
  BigNumberValue total = m_FameTable.Walk(CPlayerData::S().m_CardCollectedList);
  total.MultiplyValue(CPlayerData::GetEarningMultiplier());
  S().m_TotalFame = total;
  const std::string line = "Earning : " + GameInstance::GetBigNumberValueString(total, true, "/min", "$");
  if (m_EarningPerMinuteText != nullptr) m_EarningPerMinuteText->SetText(line);
  if (m_EarningPerMinuteText2 != nullptr) m_EarningPerMinuteText2->SetText(line);
}

void ShopGameMode::EvaluateChunkEarning() {
  const BigNumberValue perMinute = S().m_TotalFame;
  // Without income there is nothing to split. Written as a negation, the test also stops on a NaN.
  if (!(perMinute.value > 0.0f)) return;
  // A plan stands while its minute is running and payments are pending. An empty list leads to a
  // new plan at once, even if the minute is not over.
  if (m_MinuteTimer < kMinuteSeconds && !m_EarningTimeList.empty()) return;
  m_EarningTimeList.clear();
  m_EarningValueList.clear();
  m_EarningNotationList.clear();
  engine::Random& rng = world().Rng();
  float remaining = kMinuteSeconds;
  while (remaining > 0.0f) {
    // Cutting the last wait to what remains makes the waits add up to the minute and ends the
    // loop: with 4 s left, a draw of 7 becomes 4. That last wait can therefore be shorter than
    // kMinWait.
    const float wait = std::min(rng.Range(kMinWait, kMaxWait), remaining);
    m_EarningTimeList.push_back(wait);
    remaining -= wait;
  }
  BigNumberValue rest = perMinute;
  const size_t count = m_EarningTimeList.size();
  for (size_t i = 0; i < count; ++i) {
    BigNumberValue amount = rest;
    // Each customer but the last takes 2 to 50 percent of what is left, and the last takes the
    // rest, so the planned amounts add up to the rate. Of 100, a share of 0.5 takes 50, then 0.1
    // of the remaining 50 takes 5, and a third and last customer gets 45.
    if (i + 1 < count) amount.MultiplyValue(rng.Range(kMinShare, kMaxShare));
    rest.ReduceValue(amount);
    m_EarningValueList.push_back(amount.value);
    m_EarningNotationList.push_back(amount.notation);
  }
  m_MinuteTimer = 0.0f;
}

void ShopGameMode::EvaluateFoilChanceBoost(float deltaTime) {
  Statics& s = S();
  // An increase of zero means no boost is running, so the timer stays still and the effect is left
  // alone.
  if (s.m_FoilChanceIncrease <= 0) return;
  s.m_FoilChanceBoostTimer += deltaTime;
  if (s.m_FoilChanceBoostTimer < s.m_FoilChanceBoostTime) return;
  if (m_FoilChanceBoostVFX != nullptr) m_FoilChanceBoostVFX->SetActive(false);
  s.m_FoilChanceIncrease = 0;
  s.m_FoilChanceBoostTimer = 0.0f;
}

void ShopGameMode::EvaluateEnergyRecovery(float deltaTime) {
  auto& p = CPlayerData::S();
  if (p.m_EnergyPoint >= p.m_EnergyPointMax) {
    // Time does not build up while energy is full, so the first point spent starts a whole new
    // period.
    p.m_EnergyTimeGathered = 0.0;
    return;
  }
  p.m_EnergyTimeGathered += deltaTime;
  if (!(p.m_EnergyTimeGathered > p.m_EnergyTimeMax)) return;
  const float periods = static_cast<float>(p.m_EnergyTimeGathered) / static_cast<float>(p.m_EnergyTimeMax);
  // Several periods can be due at once, and the count is rounded to the nearest. With a period of
  // 100, a gathered 230 is 2.3 periods: 2 points are given and 30 is carried over.
  const int points = static_cast<int>(std::nearbyint(periods));
  p.m_EnergyTimeGathered -= static_cast<double>(points) * p.m_EnergyTimeMax;
  // Points beyond the maximum are lost, though their time has already been taken off above.
  p.m_EnergyPoint = std::min(p.m_EnergyPoint + points, p.m_EnergyPointMax);
}

void ShopGameMode::PayDueCustomer() {
  // Each wait counts from the previous payment, not from the start of the minute, since
  // m_SecondTimer restarts with every one. This also limits the payouts to one per call.
  if (m_EarningTimeList.empty() || m_SecondTimer < m_EarningTimeList.front()) return;
  m_SecondTimer = 0.0f;
  const BigNumberValue amount(m_EarningNotationList.front(), m_EarningValueList.front());
  // A zero amount brings no coins and no sound, but its entry is still removed below so that the
  // queue moves on.
  if (amount.value > 0.0f) {
    CEventManager::Queue<CEventPlayer_AddCoin>(amount, true);
    EconomyLinks::PlayAudio("SFX_CustomerBuy", 0.15f, 1.0f);
  }
  m_EarningTimeList.erase(m_EarningTimeList.begin());
  m_EarningValueList.erase(m_EarningValueList.begin());
  m_EarningNotationList.erase(m_EarningNotationList.begin());
}

void ShopGameMode::Update() {
  // The tap ring comes before the loading check, so it answers touches while the data is still
  // loading.
  if (EconomyLinks::PointerWentDown() && m_GlobalTapVFX != nullptr) {
    m_GlobalTapVFX->Rewind();
    m_GlobalTapVFX->Play();
    if (auto* rt = m_GlobalTapVFX->GetComponent<engine::RectTransform>()) {
      // The pointer is in screen pixels; the ring lives on the portrait canvas.
      const engine::Screen& screen = engine::Screen::Of(world());
      const engine::Vector2 at = engine::Input::Of(world()).pointerPosition();
      // Scales to a canvas of 1080 by 1920: on a 720 by 1280 screen the pointer at (360, 640)
      // lands at (540, 960). The lower bound of 1 avoids dividing by zero when the screen has no
      // size.
      rt->SetAnchoredPosition({at.x * 1080.0f / static_cast<float>(std::max(1, screen.width())),
                               at.y * 1920.0f / static_cast<float>(std::max(1, screen.height()))});
    }
  }
  if (!m_FinishLoading) return;
  const float dt = world().DeltaTime();
  m_SecondTimer += dt;
  m_MinuteTimer += dt;
  // Planning comes before PayDueCustomer, so an emptied queue is refilled before the next payment
  // is looked for.
  EvaluateChunkEarning();
  EvaluateFoilChanceBoost(dt);
  EvaluateEnergyRecovery(dt);
  PayDueCustomer();
  if (world().App().platform == engine::RuntimePlatform::Android && engine::Input::Of(world()).GetKeyUp(engine::KeyCode::Escape)) {
    // An open confirm panel uses up the key press. Otherwise the press goes out as an event
    // carrying the drag flag, which listeners read as "at the main menu"; a screen that clears the
    // flag can so claim the key for itself.
    if (m_MultiCardPackBuyConfirmScreen != nullptr && m_MultiCardPackBuyConfirmScreen->activeSelf())
      OnPressCancelBuyMultiCardPack();
    else
      CEventManager::Queue<CEventPlayer_OnPressBackButton>(GameInstance::S().m_CanDragMainMenuSlider);
  }
}

void ShopGameMode::ShowPrices() {
  if (m_PriceText != nullptr) m_PriceText->SetText(GameInstance::GetBigNumberValueString(m_CardPackPrice, true));
  if (m_MultiPackPriceText != nullptr)
    m_MultiPackPriceText->SetText(GameInstance::GetBigNumberValueString(m_MultiCardPackPrice, true));
}

void ShopGameMode::OnPressCardPack(int index) {
  // The price list decides which packs exist. The animation and view-target lists may be shorter,
  // and each is checked separately below.
  if (index < 0 || index >= static_cast<int>(m_PackPriceList.size())) {
    engine::Log().warn("No pack on the shelf at {}", index);
    return;
  }
  auto animOf = [this](int i) -> engine::Animation* {
    return i >= 0 && i < static_cast<int>(m_CardPackAnimList.size()) ? m_CardPackAnimList[static_cast<size_t>(i)]
                                                                     : nullptr;
  };
  // Has to run before m_CurrentSelectedPackIndex is overwritten, or the old pack would keep its
  // glow. On the first selection the index is -1 and there is nothing to reset.
  if (engine::Animation* previous = animOf(m_CurrentSelectedPackIndex)) previous->Play("SelectPackOutlineDefault");
  EconomyLinks::PlayGenericConfirm();
  m_CurrentSelectedPackIndex = index;
  m_CardPackPrice = m_PackPriceList[static_cast<size_t>(index)];
  m_MultiCardPackPrice = m_CardPackPrice;
  // Five packs cost exactly five times one, with no discount: a price of 200 gives 1000. Both
  // prices are kept for the buy buttons, which do not look at the list again.
  m_MultiCardPackPrice.MultiplyValue(5.0f);
  ShowPrices();
  if (m_BuyCardPackBtn != nullptr) m_BuyCardPackBtn->SetActive(true);
  CEventManager::Queue<CEventPlayer_OnSelectCardPack>();
  if (engine::Animation* chosen = animOf(index)) chosen->Play("SelectPackOutlineGlow");
  if (m_Camera != nullptr && index < static_cast<int>(m_CardPackViewTargetList.size()) &&
      m_CardPackViewTargetList[static_cast<size_t>(index)] != nullptr)
    m_Camera->m_PosX = m_CardPackViewTargetList[static_cast<size_t>(index)]->localPosition().x;
}

void ShopGameMode::OnPressBuyCardPack() {
  if (m_CurrentSelectedPackIndex < 0) return;
  if (!CPlayerData::S().m_CoinValue.IsMoreThanOrEqual(m_CardPackPrice)) {
    // Index 0 stands for coins, and the event brings up the panel for what is missing. Nothing has
    // been charged or opened at this point.
    CEventManager::Queue<CEventPlayer_NotEnoughCurrency>(0);
    return;
  }
  EconomyLinks::PlayAudio("SFX_Purchase", 0.6f);
  CEventManager::Queue<CEventPlayer_ReduceCoin>(m_CardPackPrice, false);
  if (m_CardOpeningSequence != nullptr) m_CardOpeningSequence->OpenScreen(m_CurrentSelectedPackIndex, false, false);
  CEventManager::Queue<CEventPlayer_OnBuyCardPack>();
}

void ShopGameMode::OnPressBuyMultiCardPack() {
  if (m_CurrentSelectedPackIndex < 0) return;
  if (!CPlayerData::S().m_CoinValue.IsMoreThanOrEqual(m_MultiCardPackPrice)) {
    CEventManager::Queue<CEventPlayer_NotEnoughCurrency>(0);
    return;
  }
  // Only asks for confirmation; the coins are taken in OnPressBuyMultiCardPackConfirm. With the
  // flag cleared, the main menu does not count as being in front while the panel is up.
  GameInstance::S().m_CanDragMainMenuSlider = false;
  for (engine::Image* pack : m_MultiPackConfirmPackImages)
    if (pack != nullptr) pack->SetSprite("pack_" + std::to_string(m_CurrentSelectedPackIndex));
  if (m_MultiCardPackBuyConfirmScreen != nullptr) m_MultiCardPackBuyConfirmScreen->SetActive(true);
  EconomyLinks::PlayGenericConfirm();
}

void ShopGameMode::OnPressBuyMultiCardPackConfirm() {
  if (m_MultiCardPackBuyConfirmScreen != nullptr) m_MultiCardPackBuyConfirmScreen->SetActive(false);
  if (m_CurrentSelectedPackIndex < 0) return;
  EconomyLinks::PlayAudio("SFX_Purchase", 0.6f);
  CEventManager::Queue<CEventPlayer_ReduceCoin>(m_MultiCardPackPrice, false);
  if (m_CardOpeningSequence != nullptr) m_CardOpeningSequence->OpenScreen(m_CurrentSelectedPackIndex, true, false);
  CEventManager::Queue<CEventPlayer_OnBuyCardPack>();
}

// Reached from the cancel button and from the back key in Update; it gives back the menu dragging
// that opening the panel took away.
void ShopGameMode::OnPressCancelBuyMultiCardPack() {
  GameInstance::S().m_CanDragMainMenuSlider = true;
  EconomyLinks::PlayGenericCancel();
  if (m_MultiCardPackBuyConfirmScreen != nullptr) m_MultiCardPackBuyConfirmScreen->SetActive(false);
}

void ShopGameMode::EvaluateOfflineEarning(bool openScreen) {
  if (m_OfflineMoneyScreen != nullptr) m_OfflineMoneyScreen->EvaluateOfflineTime(openScreen);
}

void ShopGameMode::OpenShopScreenAndHighlightItem(EShopItem shopItem, bool instantSnapToPos) {
  if (m_ShopScreen == nullptr) return;
  // A shop screen that is already open is not opened again, only scrolled to the item.
  if (!m_ShopScreen->IsScreenOpen()) m_ShopScreen->OpenScreen();
  m_ShopScreen->ScrollToUIDelayed(shopItem, instantSnapToPos, 300.0f);
}

void ShopGameMode::HighlightShopItem(EShopItem shopItem) {
  if (m_ShopScreen != nullptr) m_ShopScreen->HighlightShopItem(shopItem);
}

void ShopGameMode::SetCameraToViewTarget(engine::Transform* caller, float targetFOV) {
  if (m_Camera != nullptr) m_Camera->SetViewObject(caller, targetFOV, true);
}

void ShopGameMode::UnfocusCameraView(bool backToLastPos) {
  if (m_Camera != nullptr) m_Camera->SetViewObject(nullptr, 40.0f, backToLastPos);
}

void ShopGameMode::BoostCustomerChance() { EconomyLinks::PlayAudio("SFX_LevelUp", 1.0f); }

void ShopGameMode::FinishWatchAdReduceRestockTime(float) { EconomyLinks::PlayAudio("SFX_LevelUp", 1.0f); }

void ShopGameMode::DebugMaxCurrency() {
  CEventManager::Queue<CEventPlayer_AddCoin>(BigNumberValue(ENumberNotation::Qa, 100.0f), true);
  CEventManager::Queue<CEventPlayer_AddFame>(100000, true);
}
