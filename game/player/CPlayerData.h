#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/cards/ECardBorderType.h"
#include "game/cards/EMonsterType.h"
#include "game/core/BigNumberValue.h"
#include "game/core/CSingleton.h"
#include "game/core/ELevelName.h"
#include "game/core/events/CurrencyEvents.h"
#include "game/core/events/FlowEvents.h"

// The whole state of one player. The state is the world's (it outlives the component and every scene load);
// the component applies the currency events to it.
class CPlayerData final : public CSingleton<CPlayerData> {
 public:
  struct Statics {
    std::vector<int> m_CardCollectedList;
    std::vector<int> m_ChampionCardCollectedList;
    std::vector<int> m_CollectionSortingMethodIndexList;
    int m_PackOpenCount = 0;
    int m_PackFoilOpenCount = 0;
    BigNumberValue m_CoinValue{};
    int m_CoinAmount = 0;
    int m_GemAmount = 0;
    int m_FamePoint = 0;
    int m_TotalGemAdd = 0;
    int m_TotalFameAdd = 0;
    int m_GlobalPoint = 0;
    int m_GlobalPointCached = 0;
    int m_EnergyPoint = 0;
    int m_EnergyPointMax = 15;
    double m_EnergyTimeGathered = 0.0;
    double m_EnergyTimeMax = 300.0;
    double m_OfflineTimeGathered = 0.0;
    double m_OfflineTimeMax = 14400.0;
    BigNumberValue m_OfflineMoneyGathered{};
    engine::DateTime m_LastLocalExitTime{};
    int m_SaveIndex = 0;
    int m_SaveCycle = 0;
    bool m_CanCloudLoad = true;
    int m_CloudSaveCountdown = 0;
    std::string m_LastLoginBackendID;
    bool m_IsDeletingAccount = false;
    ELevelName m_CurrentLevelName = ELevelName::Start;
    std::optional<std::string> m_PlayerName;  // none until set
    int m_PlayerRank = 0;
    int m_TutorialIndex = 0;
    int m_TutorialSubgroupIndex = 0;
    bool m_HasFinishedTutorial = false;
    bool m_HasRatedGame = false;
    int m_SteamPromoIndex = 0;
    std::vector<bool> m_ShowBottomButtonNotification;
    bool m_EnableTopUIOffset = false;
    float m_MusicVolumeDecrease = 0.0f;
    float m_SoundVolumeDecrease = 0.0f;
    bool m_EnablePushNotification = true;
    bool m_HasPromptPushNotificationEnable = false;
    bool m_ClaimedNewsletterGemReward = false;
    bool m_SubscribedEmail = false;
    int m_DailyLoginCount = 0;
    int m_LastDailyLoginCount = 0;
    int m_AverageDailyLoginCount = 0;
    int m_LeaderboardVersion = 0;
    int m_LeaderboardLastMonthRanking = 0;
    int m_LeaderboardLastMonthRankingDebug = 0;
    int m_TotalCoinAmount = 0;
    engine::DateTime m_LoginServerTime{};
    int m_UserSegmentIndex = 0;
    int m_TotalWatchAdCount = 0;
  };
  // The player's state in the current world.
  static Statics& S();

  static constexpr int kCoinAmountMax = 999'999'999;
  static constexpr int kGemAmountMax = 999'999;
  static constexpr int kFamePointMax = 99'999'999;
  static constexpr int kCollectionSize = 2600;

  static std::string PlayerName();
  static void SetPlayerName(const std::string& name);  // "" becomes "Name"
  static std::string GetPlayerName(bool includeChannel);
  static int PlayerRank() { return S().m_PlayerRank; }
  static void SetPlayerRank(int rank) { S().m_PlayerRank = rank; }

  static void CreateDefaultData(bool isRebornReset);
  static void ResetData();
  static double GetOfflineTimeMax() { return S().m_OfflineTimeMax + 43200.0; }
  static float GetEarningMultiplier() { return 4.4f; }

  // Card slot of a kind: monster × 12 + (6 if foil) + border.
  static int GetCardIndex(EMonsterType monsterType, ECardBorderType border, bool isFoil);
  static EMonsterType MonsterOfIndex(int index) { return static_cast<EMonsterType>(index / 12); }
  static ECardBorderType BorderOfIndex(int index) { return static_cast<ECardBorderType>(index % 6); }
  static bool FoilOfIndex(int index) { return index % 12 > 5; }

  static void AddCard(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil, int addAmount,
                      bool isDimensionCard = false);
  static void ReduceCard(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil, int reduceAmount,
                         bool isDimensionCard = false);
  static void SetCard(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil, int amount,
                      bool isDimensionCard = false);
  static int GetCardAmount(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil,
                           bool isDimensionCard = false);
  static int GetCardAmountByIndex(int index, bool isDimensionCard = false);
  static bool IsCardUnlocked(int index, bool isDimensionCard = false);
  static bool HasEnoughCardAmount(int index, int amount, bool isDimensionCard = false);
  static int GetCardCollectedAmount(bool isDimensionCard = false);
  static void AddChampionCard(EMonsterType monsterType);

  // The card-kind rules of the catalogue, reached from the player data as the game's callers expect.
  static int GetCardFameAmount(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil,
                               bool isDimensionCard = false);
  static std::string GetCardBorderName(ECardBorderType cardBorder);
  static std::string GetFullCardTypeName(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil);
  static void AddGlobalPointCache(int amount);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CPlayer_OnAddCoin(const CEventPlayer_AddCoin& evt);
  void CPlayer_OnReduceCoin(const CEventPlayer_ReduceCoin& evt);
  void CPlayer_OnSetCoin(const CEventPlayer_SetCoin& evt);
  void CPlayer_OnAddGem(const CEventPlayer_AddGem& evt);
  void CPlayer_OnSetGem(const CEventPlayer_SetGem& evt);
  void CPlayer_OnAddFame(const CEventPlayer_AddFame& evt);
  void CPlayer_OnSetFame(const CEventPlayer_SetFame& evt);
  void CPlayer_OnChangeScene(const CEventPlayer_ChangeScene& evt);

  static int* Slot(int index);

  bool m_IsInstance = false;
};
