#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "game/core/BigNumberValue.h"
#include "game/core/CSingleton.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/FlowEvents.h"
#include "game/economy/EShopItem.h"
#include "game/economy/FameTable.h"

namespace engine {
class Animation;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class CardOpeningSequence;
class GameCameraMovement;
class OfflineMoneyScreen;
class ShopScreen;
class CServerEvent_FinishBackendDataLoading;

// The idle economy of the shop: the earning per minute from the collection's fame, each minute's customer
// payments, pack purchases for coins, energy recovery, the foil-chance boost, the tap effect and the back key.
class ShopGameMode final : public CSingleton<ShopGameMode> {
 public:
  // What lives only in memory for the life of the program (the foil boost is class-wide).
  struct Statics {
    BigNumberValue m_TotalFame{};  // the earning per minute
    int m_FoilChanceIncrease = 0;
    float m_FoilChanceBoostTimer = 0.0f;
    float m_FoilChanceBoostTime = 5.0f;
    ShopGameMode* m_Live = nullptr;
  };
  static Statics& S();

  static constexpr float kMinuteSeconds = 60.0f;
  static constexpr float kMinWait = 0.2f;
  static constexpr float kMaxWait = 10.0f;
  static constexpr float kMinShare = 0.02f;
  static constexpr float kMaxShare = 0.5f;

  // ---- queries
  static BigNumberValue GetEarningPerMinute() { return S().m_TotalFame; }
  static int GetFoilChanceBoost() { return S().m_FoilChanceIncrease; }
  static void SetFoilChanceBoost(int increaseChance, float time);
  static void ShowTapVFX(engine::Vector2 position);

  // ---- the shelf and its buttons
  void OnPressCardPack(int index);
  void OnPressBuyCardPack();
  void OnPressBuyMultiCardPack();
  void OnPressBuyMultiCardPackConfirm();
  void OnPressCancelBuyMultiCardPack();

  // ---- requests forwarded to screens and the camera
  void EvaluateOfflineEarning(bool openScreen);
  void OpenShopScreenAndHighlightItem(EShopItem shopItem, bool instantSnapToPos);
  void HighlightShopItem(EShopItem shopItem);
  void SetCameraToViewTarget(engine::Transform* caller, float targetFOV);
  void UnfocusCameraView(bool backToLastPos);
  void BoostCustomerChance();
  void FinishWatchAdReduceRestockTime(float time);
  void DebugMaxCurrency();

  // ---- the economy, public for the scene's dump, tests and benchmarks
  // Walks the collection against the fame table: the earning per minute, and the two earning texts.
  void EvaluateTotalFameCount();
  // Plans the minute's payments when a minute has passed or none is pending.
  void EvaluateChunkEarning();
  void EvaluateEnergyRecovery(float deltaTime);
  void EvaluateFoilChanceBoost(float deltaTime);

  // Scene data.
  std::vector<BigNumberValue> m_PackPriceList;
  engine::Text* m_PriceText = nullptr;
  engine::Text* m_MultiPackPriceText = nullptr;
  engine::Text* m_EarningPerMinuteText = nullptr;
  engine::Text* m_EarningPerMinuteText2 = nullptr;
  engine::GameObject* m_BuyCardPackBtn = nullptr;
  engine::GameObject* m_MultiCardPackBuyConfirmScreen = nullptr;
  std::vector<engine::Image*> m_MultiPackConfirmPackImages;  // show the selected pack five times
  std::vector<engine::Animation*> m_CardPackAnimList;
  std::vector<engine::Transform*> m_CardPackViewTargetList;
  GameCameraMovement* m_Camera = nullptr;
  engine::Transform* m_OpenCardPackFocusTarget = nullptr;
  engine::Vector3 m_OpenCardPackFocusTargetPosOffset{};
  CardOpeningSequence* m_CardOpeningSequence = nullptr;
  OfflineMoneyScreen* m_OfflineMoneyScreen = nullptr;
  ShopScreen* m_ShopScreen = nullptr;
  engine::Animation* m_GlobalTapVFX = nullptr;
  engine::GameObject* m_TapVFXGrp = nullptr;
  engine::GameObject* m_FoilChanceBoostVFX = nullptr;

  // State.
  BigNumberValue m_CardPackPrice{};
  BigNumberValue m_MultiCardPackPrice{};
  int m_CurrentSelectedPackIndex = -1;
  float m_SecondTimer = 0.0f;
  float m_MinuteTimer = 0.0f;
  std::vector<float> m_EarningTimeList;
  std::vector<float> m_EarningValueList;
  std::vector<ENumberNotation> m_EarningNotationList;
  bool m_FinishLoading = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& evt);
  void OnFinishBackendDataLoading(const CServerEvent_FinishBackendDataLoading& evt);
  void CPlayer_OnFinishGetNewCard(const CEventPlayer_OnFinishGetNewCard& evt);
  void PayDueCustomer();
  void ShowPrices();

  std::vector<engine::GameObject*> m_TapVFXPool;
  FameTable m_FameTable;
};
