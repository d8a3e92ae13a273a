/*
 * Builds a JSON snapshot of the player state held in CPlayerData's statics, without changing that
 * state. Keys come out in the order of the assignments, since ordered_json keeps insertion order.
 * Money values pass through a helper that splits them into notation and value, and the owned cards
 * are gathered into a sparse object of their own.
 */
#include "game/player/PlayerDataJson.h"

#include "game/player/CPlayerData.h"

namespace {

nlohmann::ordered_json Amount(const BigNumberValue& v) {
  return {{"notation", static_cast<int>(v.notation)}, {"value", v.value}};
}

}  // namespace

nlohmann::ordered_json PlayerDataToJson() {
  const CPlayerData::Statics& s = CPlayerData::S();
  nlohmann::ordered_json j;
  // An unset name becomes JSON null, which keeps it distinct from a name that is set but empty.
  j["m_PlayerName"] = s.m_PlayerName ? nlohmann::ordered_json(*s.m_PlayerName) : nlohmann::ordered_json();
  j["m_CoinValue"] = Amount(s.m_CoinValue);
  j["m_CoinAmount"] = s.m_CoinAmount;
  j["m_GemAmount"] = s.m_GemAmount;
  j["m_FamePoint"] = s.m_FamePoint;
  j["m_TotalGemAdd"] = s.m_TotalGemAdd;
  j["m_TotalFameAdd"] = s.m_TotalFameAdd;
  j["m_EnergyPoint"] = s.m_EnergyPoint;
  j["m_EnergyTimeGathered"] = s.m_EnergyTimeGathered;
  j["m_OfflineTimeGathered"] = s.m_OfflineTimeGathered;
  j["m_OfflineMoneyGathered"] = Amount(s.m_OfflineMoneyGathered);
  j["m_LastLocalExitTime"] = s.m_LastLocalExitTime.ToIso8601();
  j["m_SaveIndex"] = s.m_SaveIndex;
  j["m_SaveCycle"] = s.m_SaveCycle;
  j["m_CanCloudLoad"] = s.m_CanCloudLoad;
  j["m_GlobalPoint"] = s.m_GlobalPoint;
  j["m_GlobalPointCached"] = s.m_GlobalPointCached;
  j["m_TutorialIndex"] = s.m_TutorialIndex;
  j["m_TutorialSubgroupIndex"] = s.m_TutorialSubgroupIndex;
  j["m_HasFinishedTutorial"] = s.m_HasFinishedTutorial;
  j["m_HasRatedGame"] = s.m_HasRatedGame;
  j["m_PackOpenCount"] = s.m_PackOpenCount;
  j["m_PackFoilOpenCount"] = s.m_PackFoilOpenCount;
  j["m_CardCollectedAmount"] = CPlayerData::GetCardCollectedAmount();
  // Starts as an explicit object so that a player with no cards gives {} and not null. Counts of
  // 0, 2, 0, 1 give {"1": 2, "3": 1}.
  nlohmann::ordered_json owned = nlohmann::ordered_json::object();
  for (size_t i = 0; i < s.m_CardCollectedList.size(); ++i)
    if (s.m_CardCollectedList[i] != 0) owned[std::to_string(i)] = s.m_CardCollectedList[i];
  j["m_CardCollectedList"] = owned;  // only the owned slots, by card index
  j["m_ChampionCardCollectedList"] = s.m_ChampionCardCollectedList;
  j["m_LastLoginBackendID"] = s.m_LastLoginBackendID;
  j["m_IsDeletingAccount"] = s.m_IsDeletingAccount;
  return j;
}
