#include "game/player/CGameData.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/CEventManager.h"
#include "game/core/events/CurrencyEvents.h"
#include "game/player/CPlayerData.h"
#include "game/player/CSaveLoad.h"

namespace {

constexpr int kSaveIndexMax = 999'999'999;
constexpr size_t kMinCardSlots = 2500;

}  // namespace

CGameData& CGameData::instance() { return engine::WorldStatic<CGameData>(); }

bool CGameData::SaveGameData(bool isBackup) {
  engine::Log().info("SaveGameData");
  CPlayerData::Statics& p = CPlayerData::S();
  if (++p.m_SaveIndex > kSaveIndexMax) {
    p.m_SaveIndex = 0;
    ++p.m_SaveCycle;
  }
  CopyPlayerData();
  engine::Log().info("SetLoadData finish");
  if (!(isBackup ? CSaveLoad::SaveBackup() : CSaveLoad::Save())) return false;  // CSaveLoad logged why
  engine::Log().info("CSaveLoad.Save() finish");
  return true;
}

void CGameData::CopyPlayerData() {
  const CPlayerData::Statics& p = CPlayerData::S();
  CGameData& r = instance();
  r.m_SaveIndex = p.m_SaveIndex;
  r.m_SaveCycle = p.m_SaveCycle;
  r.m_CanCloudLoad = p.m_CanCloudLoad;
  r.m_LastLocalExitTime = p.m_LastLocalExitTime;
  r.m_CardCollectedList = p.m_CardCollectedList;
  r.m_ChampionCardCollectedList = p.m_ChampionCardCollectedList;
  r.m_CollectionSortingMethodIndexList = p.m_CollectionSortingMethodIndexList;
  if (p.m_PlayerName) r.m_PlayerName = p.m_PlayerName;
  r.m_PlayerRank = p.m_PlayerRank;
  r.m_Coin = p.m_CoinAmount;
  r.m_Gem = p.m_GemAmount;
  r.m_FamePoint = p.m_FamePoint;
  r.m_EnergyPoint = p.m_EnergyPoint;
  r.m_CoinValue = p.m_CoinValue;
  r.m_TotalGemAdd = p.m_TotalGemAdd;
  r.m_TotalFameAdd = p.m_TotalFameAdd;
  r.m_OfflineTimeGathered = p.m_OfflineTimeGathered;
  r.m_OfflineMoneyGathered = p.m_OfflineMoneyGathered;
  r.m_EnergyTimeGathered = p.m_EnergyTimeGathered;
  r.m_SteamPromoIndex = p.m_SteamPromoIndex;
  r.m_GlobalPoint = p.m_GlobalPoint;
  r.m_GlobalPointCached = p.m_GlobalPointCached;
  r.m_CloudSaveCountdown = p.m_CloudSaveCountdown;
  r.m_DailyLoginCount = p.m_DailyLoginCount;
  r.m_LastDailyLoginCount = p.m_LastDailyLoginCount;
  r.m_AverageDailyLoginCount = p.m_AverageDailyLoginCount;
  r.m_TutorialIndex = p.m_TutorialIndex;
  r.m_TutorialSubgroupIndex = p.m_TutorialSubgroupIndex;
  r.m_HasFinishedTutorial = p.m_HasFinishedTutorial;
  r.m_HasRatedGame = p.m_HasRatedGame;
  r.m_MusicVolumeDecrease = p.m_MusicVolumeDecrease;
  r.m_SoundVolumeDecrease = p.m_SoundVolumeDecrease;
  r.m_EnableTopUIOffset = p.m_EnableTopUIOffset;
  r.m_TotalWatchAdCount = p.m_TotalWatchAdCount;
  r.m_EnablePushNotification = p.m_EnablePushNotification;
  r.m_HasPromptPushNotificationEnable = p.m_HasPromptPushNotificationEnable;
  r.m_ShowBottomButtonNotification = p.m_ShowBottomButtonNotification;
  r.m_ClaimedNewsletterGemReward = p.m_ClaimedNewsletterGemReward;
  r.m_SubscribedEmail = p.m_SubscribedEmail;
  r.m_LastLoginBackendID = p.m_LastLoginBackendID;
  r.m_PackOpenCount = p.m_PackOpenCount;
  r.m_PackFoilOpenCount = p.m_PackFoilOpenCount;
  r.m_IsDeletingAccount = p.m_IsDeletingAccount;
}

void CGameData::PropagateLoadData() {
  const CGameData r = CSaveLoad::m_SavedGame();
  CPlayerData::Statics& p = CPlayerData::S();
  engine::World& world = engine::World::Require();
  try {
    p.m_SaveIndex = r.m_SaveIndex;
    p.m_SaveCycle = r.m_SaveCycle;
    p.m_CanCloudLoad = r.m_CanCloudLoad;
    p.m_LastLocalExitTime = r.m_LastLocalExitTime;
    if (r.m_ShowBottomButtonNotification && !r.m_ShowBottomButtonNotification->empty())
      p.m_ShowBottomButtonNotification = *r.m_ShowBottomButtonNotification;
    CPlayerData::SetPlayerName(r.m_PlayerName.value_or(""));
    p.m_CoinAmount = r.m_Coin;
    p.m_GemAmount = r.m_Gem;
    CEventManager::Queue<CEventPlayer_SetGem>(p.m_GemAmount);
    p.m_FamePoint = r.m_FamePoint;
    CEventManager::Queue<CEventPlayer_SetFame>(p.m_FamePoint);
    p.m_EnergyPoint = r.m_EnergyPoint;
    p.m_CoinValue = r.m_CoinValue;
    CEventManager::Queue<CEventPlayer_SetCoin>(p.m_CoinValue);
    p.m_SteamPromoIndex = r.m_SteamPromoIndex;
    p.m_TotalGemAdd = r.m_TotalGemAdd;
    p.m_TotalFameAdd = r.m_TotalFameAdd;
    p.m_GlobalPoint = r.m_GlobalPoint;
    p.m_GlobalPointCached = r.m_GlobalPointCached;
    p.m_CloudSaveCountdown = r.m_CloudSaveCountdown;
    p.m_OfflineTimeGathered = r.m_OfflineTimeGathered;
    p.m_OfflineMoneyGathered = r.m_OfflineMoneyGathered;
    p.m_EnergyTimeGathered = r.m_EnergyTimeGathered;
    p.m_DailyLoginCount = r.m_DailyLoginCount;
    p.m_LastDailyLoginCount = r.m_LastDailyLoginCount;
    p.m_AverageDailyLoginCount = r.m_AverageDailyLoginCount;
    if (r.m_CardCollectedList && !r.m_CardCollectedList->empty()) p.m_CardCollectedList = *r.m_CardCollectedList;
    // A save from a build with fewer card kinds gains the new slots.
    if (p.m_CardCollectedList.size() < kMinCardSlots) p.m_CardCollectedList.resize(kMinCardSlots, 0);
    if (r.m_ChampionCardCollectedList && !r.m_ChampionCardCollectedList->empty())
      p.m_ChampionCardCollectedList = *r.m_ChampionCardCollectedList;
    if (r.m_CollectionSortingMethodIndexList && !r.m_CollectionSortingMethodIndexList->empty())
      p.m_CollectionSortingMethodIndexList = *r.m_CollectionSortingMethodIndexList;
    p.m_TutorialIndex = r.m_TutorialIndex;
    p.m_TutorialSubgroupIndex = r.m_TutorialSubgroupIndex;
    p.m_HasFinishedTutorial = r.m_HasFinishedTutorial;
    p.m_HasRatedGame = r.m_HasRatedGame;
    p.m_MusicVolumeDecrease = r.m_MusicVolumeDecrease;
    p.m_SoundVolumeDecrease = r.m_SoundVolumeDecrease;
    p.m_EnableTopUIOffset = r.m_EnableTopUIOffset;
    if (world.App().platform == engine::RuntimePlatform::IPhonePlayer) p.m_EnableTopUIOffset = false;
    p.m_TotalWatchAdCount = r.m_TotalWatchAdCount;
    p.m_EnablePushNotification = r.m_EnablePushNotification;
    p.m_HasPromptPushNotificationEnable = r.m_HasPromptPushNotificationEnable;
    p.m_ClaimedNewsletterGemReward = r.m_ClaimedNewsletterGemReward;
    p.m_SubscribedEmail = r.m_SubscribedEmail;
    p.m_LastLoginBackendID = r.m_LastLoginBackendID.value_or("");
    p.m_PackOpenCount = r.m_PackOpenCount;
    p.m_PackFoilOpenCount = r.m_PackFoilOpenCount;
    p.m_IsDeletingAccount = r.m_IsDeletingAccount;
  } catch (const std::exception&) {
    // What was copied keeps its loaded value; the rest keeps its current value.
    engine::Log().error("Version : {}Error: Loading game data error", world.App().version);
  }
}
