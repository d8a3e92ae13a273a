#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/core/BigNumberValue.h"

// The flat save record: a copy of the player data, written whole to the save files and read back whole.
// Member order is the order of the members in the file. A missing string or list (null in the file) is
// std::nullopt.
struct CGameData {
  int32_t m_SaveIndex = 0;
  int32_t m_SaveCycle = 0;
  bool m_CanCloudLoad = false;
  engine::DateTime m_LastLocalExitTime{};
  std::optional<std::vector<int32_t>> m_CardCollectedList;
  std::optional<std::vector<int32_t>> m_ChampionCardCollectedList;
  std::optional<std::vector<int32_t>> m_CollectionSortingMethodIndexList;
  std::optional<std::string> m_PlayerName;
  int32_t m_PlayerRank = 0;
  int32_t m_Level = 0;
  int32_t m_Coin = 0;
  int32_t m_Gem = 0;
  int32_t m_FamePoint = 0;
  int32_t m_EnergyPoint = 0;
  BigNumberValue m_CoinValue{};
  int32_t m_TotalGemAdd = 0;
  int32_t m_TotalFameAdd = 0;
  double m_OfflineTimeGathered = 0.0;
  BigNumberValue m_OfflineMoneyGathered{};
  double m_EnergyTimeGathered = 0.0;
  int32_t m_SteamPromoIndex = 0;
  int32_t m_GlobalPoint = 0;
  int32_t m_GlobalPointCached = 0;
  int32_t m_CloudSaveCountdown = 0;
  int32_t m_DailyLoginCount = 0;
  int32_t m_LastDailyLoginCount = 0;
  int32_t m_AverageDailyLoginCount = 0;
  int32_t m_TutorialIndex = 0;
  int32_t m_TutorialSubgroupIndex = 0;
  bool m_HasFinishedTutorial = false;
  bool m_HasRatedGame = false;
  float m_MusicVolumeDecrease = 0.0f;
  float m_SoundVolumeDecrease = 0.0f;
  bool m_EnableTopUIOffset = false;
  int32_t m_TotalWatchAdCount = 0;
  bool m_EnablePushNotification = false;
  bool m_HasPromptPushNotificationEnable = false;
  std::optional<std::vector<bool>> m_ShowBottomButtonNotification;
  bool m_ClaimedNewsletterGemReward = false;
  bool m_SubscribedEmail = false;
  std::optional<std::string> m_LastLoginBackendID;
  int32_t m_PackOpenCount = 0;
  int32_t m_PackFoilOpenCount = 0;
  bool m_IsDeletingAccount = false;

  bool operator==(const CGameData&) const = default;

  // The record that saving fills: the first record made in the current world.
  static CGameData& instance();

  // Advances the save counter, copies the player data into instance() and writes the main file (or only the
  // backup file when isBackup). False when the file could not be written: the save ends there.
  static bool SaveGameData(bool isBackup);
  // Copies the player data into instance() as a save does, without counting a save.
  static void CopyPlayerData();
  // Copies CSaveLoad's loaded record into the player data; stops at the first error, as a partial apply.
  static void PropagateLoadData();
};
