#include "game/player/CPlayerData.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "game/cards/CardKind.h"
#include "game/core/CEventManager.h"
#include "game/core/GameSeams.h"
#include "game/core/Localize.h"

namespace {

// The player data's statics, with a marker of whether the first component has taken them over.
struct Owner {
  CPlayerData* instance = nullptr;
};

// Running sums wrap like the 32-bit counters they are, instead of overflowing.
int WrapAdd(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }

}  // namespace

CPlayerData::Statics& CPlayerData::S() { return engine::WorldStatic<Statics>(); }

std::string CPlayerData::PlayerName() { return S().m_PlayerName.value_or(""); }

void CPlayerData::SetPlayerName(const std::string& name) { S().m_PlayerName = name.empty() ? "Name" : name; }

std::string CPlayerData::GetPlayerName(bool includeChannel) {
  const auto& name = S().m_PlayerName;
  if (!name) return "";
  if (includeChannel && engine::Utf8Length(*name) <= 15) return *name + " " + Localize("Channel");
  return *name;
}

void CPlayerData::CreateDefaultData(bool isRebornReset) {
  Statics& s = S();
  if (!isRebornReset) {
    s.m_PlayerName = "PlayerName";
    s.m_TutorialIndex = 0;
    s.m_HasFinishedTutorial = false;
    s.m_GemAmount = 0;
    s.m_TotalGemAdd = 0;
    s.m_CanCloudLoad = true;
    s.m_CollectionSortingMethodIndexList.clear();
  }
  s.m_PlayerRank = 0;
  s.m_CoinAmount = 50;
  s.m_FamePoint = 0;
  s.m_EnergyPoint = 5;
  s.m_CoinValue = BigNumberValue(ENumberNotation::None, 50.0f);
  CEventManager::Queue<CEventPlayer_SetCoin>(s.m_CoinValue);
  s.m_LastLocalExitTime = engine::World::Require().GetClock().UtcNow();
  s.m_TotalFameAdd = 0;
  s.m_ShowBottomButtonNotification.clear();
  for (int i = 0; i < 6; ++i) {
    s.m_CollectionSortingMethodIndexList.push_back(0);
    s.m_ShowBottomButtonNotification.push_back(false);
  }
  s.m_CardCollectedList.assign(kCollectionSize, 0);
  s.m_ChampionCardCollectedList.clear();
  s.m_EnableTopUIOffset = false;
  s.m_PackOpenCount = 0;
  s.m_PackFoilOpenCount = 0;
}

void CPlayerData::ResetData() {
  CreateDefaultData(false);
  GameSeams::Current().cloudSave->ClearAllCloudKeys();
  CEventManager::Queue<CEventPlayer_ChangeScene>(ELevelName::Start);
}

int CPlayerData::GetCardIndex(EMonsterType monsterType, ECardBorderType border, bool isFoil) {
  return static_cast<int>(monsterType) * 12 + (isFoil ? 6 : 0) + static_cast<int>(border);
}

int* CPlayerData::Slot(int index) {
  auto& list = S().m_CardCollectedList;
  if (index < 0 || static_cast<size_t>(index) >= list.size()) {
    engine::Log().error("Card index {} is outside the collection of {}", index, list.size());
    return nullptr;
  }
  return &list[static_cast<size_t>(index)];
}

void CPlayerData::AddCard(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil, int addAmount, bool) {
  if (int* slot = Slot(GetCardIndex(monsterType, cardBorder, isFoil))) *slot += addAmount;
}

void CPlayerData::ReduceCard(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil, int reduceAmount,
                             bool) {
  if (int* slot = Slot(GetCardIndex(monsterType, cardBorder, isFoil))) *slot -= reduceAmount;
}

void CPlayerData::SetCard(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil, int amount, bool) {
  if (int* slot = Slot(GetCardIndex(monsterType, cardBorder, isFoil))) *slot = amount;
}

int CPlayerData::GetCardAmount(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil, bool) {
  return GetCardAmountByIndex(GetCardIndex(monsterType, cardBorder, isFoil));
}

int CPlayerData::GetCardAmountByIndex(int index, bool) {
  const int* slot = Slot(index);
  return slot ? *slot : 0;
}

bool CPlayerData::IsCardUnlocked(int index, bool) { return GetCardAmountByIndex(index) > 0; }

bool CPlayerData::HasEnoughCardAmount(int index, int amount, bool) { return GetCardAmountByIndex(index) >= amount; }

int CPlayerData::GetCardCollectedAmount(bool) {
  const auto& list = S().m_CardCollectedList;
  return static_cast<int>(std::count_if(list.begin(), list.end(), [](int n) { return n > 0; }));
}

void CPlayerData::AddChampionCard(EMonsterType monsterType) {
  S().m_ChampionCardCollectedList.push_back(static_cast<int>(monsterType));
}

int CPlayerData::GetCardFameAmount(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil,
                                   bool isDimensionCard) {
  return CardKind::GetCardFameAmount(monsterType, cardBorder, isFoil, isDimensionCard);
}

std::string CPlayerData::GetCardBorderName(ECardBorderType cardBorder) { return CardKind::GetCardBorderName(cardBorder); }

std::string CPlayerData::GetFullCardTypeName(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil) {
  return CardKind::GetFullCardTypeName(monsterType, cardBorder, isFoil);
}

void CPlayerData::AddGlobalPointCache(int amount) { S().m_GlobalPointCached += amount; }

void CPlayerData::Awake() {
  Owner& owner = engine::WorldStatic<Owner>();
  if (owner.instance != nullptr) return;  // a later component leaves the state alone
  owner.instance = this;
  m_IsInstance = true;
  world().DontDestroyOnLoad(gameObject());
  CEventManager::AddListener(this, &CPlayerData::CPlayer_OnSetCoin);
  CreateDefaultData(false);
}

void CPlayerData::OnEnable() {
  if (!m_IsInstance) return;  // a second component would apply every currency event twice
  CEventManager::AddListener(this, &CPlayerData::CPlayer_OnAddCoin);
  CEventManager::AddListener(this, &CPlayerData::CPlayer_OnReduceCoin);
  CEventManager::AddListener(this, &CPlayerData::CPlayer_OnSetCoin);
  CEventManager::AddListener(this, &CPlayerData::CPlayer_OnAddGem);
  CEventManager::AddListener(this, &CPlayerData::CPlayer_OnSetGem);
  CEventManager::AddListener(this, &CPlayerData::CPlayer_OnAddFame);
  CEventManager::AddListener(this, &CPlayerData::CPlayer_OnSetFame);
  CEventManager::AddListener(this, &CPlayerData::CPlayer_OnChangeScene);
}

void CPlayerData::OnDisable() {
  if (!m_IsInstance) return;
  CEventManager::RemoveListener(this, &CPlayerData::CPlayer_OnAddCoin);
  CEventManager::RemoveListener(this, &CPlayerData::CPlayer_OnReduceCoin);
  CEventManager::RemoveListener(this, &CPlayerData::CPlayer_OnSetCoin);
  CEventManager::RemoveListener(this, &CPlayerData::CPlayer_OnAddGem);
  CEventManager::RemoveListener(this, &CPlayerData::CPlayer_OnSetGem);
  CEventManager::RemoveListener(this, &CPlayerData::CPlayer_OnAddFame);
  CEventManager::RemoveListener(this, &CPlayerData::CPlayer_OnSetFame);
  CEventManager::RemoveListener(this, &CPlayerData::CPlayer_OnChangeScene);
}

void CPlayerData::CPlayer_OnAddCoin(const CEventPlayer_AddCoin& evt) {
  Statics& s = S();
  s.m_CoinAmount = std::clamp(s.m_CoinAmount, 0, kCoinAmountMax);
  s.m_CoinValue.AddValue(evt.m_CoinValue);
  GameSeams::Current().analytics->CoinsGained(evt.m_CoinValue);
}

void CPlayerData::CPlayer_OnReduceCoin(const CEventPlayer_ReduceCoin& evt) { S().m_CoinValue.ReduceValue(evt.m_CoinValue); }

void CPlayerData::CPlayer_OnSetCoin(const CEventPlayer_SetCoin& evt) {
  Statics& s = S();
  s.m_CoinAmount = std::clamp(s.m_CoinAmount, 0, kCoinAmountMax);
  s.m_CoinValue = evt.m_CoinValue;
}

void CPlayerData::CPlayer_OnAddGem(const CEventPlayer_AddGem& evt) {
  Statics& s = S();
  const int64_t sum = static_cast<int64_t>(s.m_GemAmount) + evt.m_GemValue;
  s.m_GemAmount = static_cast<int>(std::clamp<int64_t>(sum, 0, kGemAmountMax));
  GameSeams::Current().analytics->GemsGained(evt.m_GemValue);
  s.m_TotalGemAdd = WrapAdd(s.m_TotalGemAdd, evt.m_GemValue);
}

void CPlayerData::CPlayer_OnSetGem(const CEventPlayer_SetGem& evt) {
  S().m_GemAmount = std::clamp(evt.m_GemValue, 0, kGemAmountMax);
}

void CPlayerData::CPlayer_OnAddFame(const CEventPlayer_AddFame& evt) {
  Statics& s = S();
  const int64_t sum = static_cast<int64_t>(s.m_FamePoint) + evt.m_FameValue;
  s.m_FamePoint = static_cast<int>(std::clamp<int64_t>(sum, 0, kFamePointMax));
  GameSeams::Current().analytics->FameGained(evt.m_FameValue);
  s.m_TotalFameAdd = WrapAdd(s.m_TotalFameAdd, evt.m_FameValue);
}

void CPlayerData::CPlayer_OnSetFame(const CEventPlayer_SetFame& evt) {
  S().m_FamePoint = std::clamp(evt.m_FameValue, 0, kFamePointMax);
}

void CPlayerData::CPlayer_OnChangeScene(const CEventPlayer_ChangeScene& evt) { S().m_CurrentLevelName = evt.m_SceneName; }
