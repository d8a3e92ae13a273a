/*
 * Hands every field of the save record to a visitor, with its name, in one fixed sequence. Because
 * the record type is a template parameter, the same walk serves reading from a const record and
 * filling a mutable one. The visitor needs an overload, or a generic call operator, for each field
 * type, and may keep state between calls, since the same object receives them all.
 */
#pragma once

#include "game/player/CGameData.h"

namespace save {

// Calls visit(name, field) for every field of the save record, in file order. Record may be const.
// The one list of the record's fields that the file codec and the JSON form both walk.
template <class Record, class Visit>
void VisitGameDataFields(Record& r, Visit&& visit) {
  // The order is part of the written layout: the graph codec takes a member's position from its
  // place here, with m_SaveIndex at 0 and m_IsDeletingAccount at 43. Moving a line shifts the
  // positions of the fields between its old and new places.
  visit("m_SaveIndex", r.m_SaveIndex);
  visit("m_SaveCycle", r.m_SaveCycle);
  visit("m_CanCloudLoad", r.m_CanCloudLoad);
  visit("m_LastLocalExitTime", r.m_LastLocalExitTime);
  visit("m_CardCollectedList", r.m_CardCollectedList);
  visit("m_ChampionCardCollectedList", r.m_ChampionCardCollectedList);
  visit("m_CollectionSortingMethodIndexList", r.m_CollectionSortingMethodIndexList);
  visit("m_PlayerName", r.m_PlayerName);
  visit("m_PlayerRank", r.m_PlayerRank);
  visit("m_Level", r.m_Level);
  visit("m_Coin", r.m_Coin);
  visit("m_Gem", r.m_Gem);
  visit("m_FamePoint", r.m_FamePoint);
  visit("m_EnergyPoint", r.m_EnergyPoint);
  visit("m_CoinValue", r.m_CoinValue);
  visit("m_TotalGemAdd", r.m_TotalGemAdd);
  visit("m_TotalFameAdd", r.m_TotalFameAdd);
  visit("m_OfflineTimeGathered", r.m_OfflineTimeGathered);
  visit("m_OfflineMoneyGathered", r.m_OfflineMoneyGathered);
  visit("m_EnergyTimeGathered", r.m_EnergyTimeGathered);
  visit("m_SteamPromoIndex", r.m_SteamPromoIndex);
  visit("m_GlobalPoint", r.m_GlobalPoint);
  visit("m_GlobalPointCached", r.m_GlobalPointCached);
  visit("m_CloudSaveCountdown", r.m_CloudSaveCountdown);
  visit("m_DailyLoginCount", r.m_DailyLoginCount);
  visit("m_LastDailyLoginCount", r.m_LastDailyLoginCount);
  visit("m_AverageDailyLoginCount", r.m_AverageDailyLoginCount);
  visit("m_TutorialIndex", r.m_TutorialIndex);
  visit("m_TutorialSubgroupIndex", r.m_TutorialSubgroupIndex);
  visit("m_HasFinishedTutorial", r.m_HasFinishedTutorial);
  visit("m_HasRatedGame", r.m_HasRatedGame);
  visit("m_MusicVolumeDecrease", r.m_MusicVolumeDecrease);
  visit("m_SoundVolumeDecrease", r.m_SoundVolumeDecrease);
  visit("m_EnableTopUIOffset", r.m_EnableTopUIOffset);
  visit("m_TotalWatchAdCount", r.m_TotalWatchAdCount);
  visit("m_EnablePushNotification", r.m_EnablePushNotification);
  visit("m_HasPromptPushNotificationEnable", r.m_HasPromptPushNotificationEnable);
  visit("m_ShowBottomButtonNotification", r.m_ShowBottomButtonNotification);
  visit("m_ClaimedNewsletterGemReward", r.m_ClaimedNewsletterGemReward);
  visit("m_SubscribedEmail", r.m_SubscribedEmail);
  visit("m_LastLoginBackendID", r.m_LastLoginBackendID);
  visit("m_PackOpenCount", r.m_PackOpenCount);
  visit("m_PackFoilOpenCount", r.m_PackFoilOpenCount);
  visit("m_IsDeletingAccount", r.m_IsDeletingAccount);
}

// Equals the number of visit calls above, so adding or removing a field means changing it too.
inline constexpr int kGameDataFieldCount = 44;

}  // namespace save
