#include "game/player/CloudSaveData.h"

#include <charconv>
#include <cmath>

#include "backend/client/BackendClient.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "game/core/CEventManager.h"
#include "game/core/CGameManager.h"
#include "game/core/GameInstance.h"
#include "game/online/BackendConnection.h"
#include "game/online/BackendLogin.h"
#include "game/online/ServerText.h"
#include "game/player/CPlayerData.h"

namespace {

constexpr int kCardKeyRange = 500;
constexpr int kCardKeyCount = 5;
constexpr size_t kFullCardList = 2500;

std::string FloatText(float value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : "0";
}

float ToFloat(const std::string& text) {
  float value = 0.0f;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return 0.0f;
  return value;
}

std::string ListText(const std::vector<int>& list, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to && i < list.size(); ++i) out += std::to_string(list[i]) + "_";
  return out;
}

void AppendPieces(const std::string& text, std::vector<int>& into) {
  auto pieces = ServerText::Split(text, '_');
  pieces.pop_back();  // the text ends with "_"
  for (const auto& piece : pieces) into.push_back(ServerText::ToInt(piece));
}

std::string CardKey(int i) { return "m_CardCollectedList" + std::to_string(i + 1); }

bool UpdatesAllowed() {
  return CloudSaveData::S().m_CloudLoadDataComplete && BackendLogin::S().m_FinishedAllDataLoading &&
         CloudSaveData::PlayerLoginIsValid();
}

}  // namespace

CloudSaveData::Statics& CloudSaveData::S() { return engine::WorldStatic<Statics>(); }

bool CloudSaveData::PlayerLoginIsValid() { return BackendLogin::PlayerLoginIsValid(); }

const std::vector<std::string>& CloudSaveData::AllKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k = {"m_SaveIndex",
                                  "m_SaveCycle",
                                  "TotalTimePassed",
                                  "GameVersion",
                                  "m_FamePoint",
                                  "m_CoinValueNotation",
                                  "m_CoinValueValue",
                                  "m_OfflineMoneyGatheredNotation",
                                  "m_OfflineMoneyGatheredValue",
                                  "m_OfflineTimeGathered",
                                  "m_EnergyPoint",
                                  "m_TotalWatchAdCount"};
    for (int i = 0; i < kCardKeyCount; ++i) k.push_back(CardKey(i));
    k.insert(k.end(), {"m_ChampionCardCollectedList", "m_TutorialIndex", "m_TutorialSubgroupIndex", "FinishTutorial"});
    return k;
  }();
  return keys;
}

void CloudSaveData::ResetForRestart() {
  Statics& s = S();
  s.m_PlayerHasLoggedIn = false;
  s.m_CloudLoadDataComplete = false;
  s.m_LoadServerTimeComplete = false;
  s.m_LoadServerTimeEvaluated = false;
}

void CloudSaveData::Init() {
  Statics& s = S();
  if (s.m_PlayerHasLoggedIn) return;
  s.m_PlayerHasLoggedIn = true;
  LoadCloudData();
  GameInstance::S().m_CanStartLoadingScreen = true;
}

void CloudSaveData::LoadCloudData() {
  if (!PlayerLoginIsValid()) return;
  if (!CPlayerData::S().m_CanCloudLoad) {
    engine::Log().info("Skipped cloudload");
    FinishLoad();
    return;
  }
  backend::client::BackendClient* client = BackendConnection::Current().Client();
  if (client == nullptr) return;
  engine::Log().info("start cloudload");
  BackendConnection& connection = BackendConnection::Current();
  connection.Begin();
  client->GetUserData(
      AllKeys(), connection.Ended([](const backend::protocol::DataMap& data) {
        std::map<std::string, std::string> values;
        for (const auto& [key, record] : data) values[key] = record.value;
        ApplyCloudData(values);
        FinishLoad();
        CPlayerData::S().m_CanCloudLoad = false;
      }),
      connection.Ended([](const backend::protocol::ApiError& error) {
        Statics& st = S();
        engine::Log().warn("Got error retrieving user data {}", error.Report());
        if (st.m_LoadAttempt <= 1) {
          ++st.m_LoadAttempt;
          LoadCloudData();
        }
      }));
}

void CloudSaveData::ApplyCloudData(const std::map<std::string, std::string>& values) {
  const auto get = [&values](const std::string& key) -> const std::string* {
    const auto it = values.find(key);
    return it == values.end() || it->second.empty() ? nullptr : &it->second;
  };
  auto& player = CPlayerData::S();
  const int cycle = get("m_SaveCycle") ? ServerText::ToInt(*get("m_SaveCycle")) : 0;
  const int index = get("m_SaveIndex") ? ServerText::ToInt(*get("m_SaveIndex")) : 0;
  engine::Log().info("Cloud Load m_SaveCycle {} m_SaveIndex {}", cycle, index);
  if (const auto* v = get("TotalTimePassed")) CGameManager::S().m_TotalTimePassed = ServerText::ToInt(*v);
  if (const auto* v = get("m_TutorialIndex")) player.m_TutorialIndex = ServerText::ToInt(*v);
  if (const auto* v = get("m_TutorialSubgroupIndex")) player.m_TutorialSubgroupIndex = ServerText::ToInt(*v);
  {
    const auto* n = get("m_CoinValueNotation");
    const auto notation = static_cast<ENumberNotation>(n ? ServerText::ToInt(*n) : 0);
    if (const auto* v = get("m_CoinValueValue")) {
      player.m_CoinValue = BigNumberValue(notation, ToFloat(*v));
      CEventManager::Queue<CEventPlayer_SetCoin>(player.m_CoinValue);
    }
  }
  {
    const auto* n = get("m_OfflineMoneyGatheredNotation");
    const auto notation = static_cast<ENumberNotation>(n ? ServerText::ToInt(*n) : 0);
    if (const auto* v = get("m_OfflineMoneyGatheredValue"))
      player.m_OfflineMoneyGathered = BigNumberValue(notation, ToFloat(*v));
  }
  if (const auto* v = get("m_TotalWatchAdCount")) player.m_TotalWatchAdCount = ServerText::ToInt(*v);
  if (const auto* v = get("m_FamePoint")) {
    player.m_FamePoint = ServerText::ToInt(*v);
    CEventManager::Queue<CEventPlayer_SetFame>(player.m_FamePoint);
  }
  if (const auto* v = get("m_EnergyPoint")) player.m_EnergyPoint = ServerText::ToInt(*v);
  if (const auto* v = get("m_OfflineTimeGathered")) player.m_OfflineTimeGathered = ToFloat(*v);
  if (const auto* v = get("FinishTutorial"); v != nullptr && *v == "True") {
    player.m_HasFinishedTutorial = true;
    engine::Prefs::Current().SetInt("HasFinishedTutorial", 1);
  }
  std::vector<int> cards;
  for (int i = 0; i < kCardKeyCount; ++i)
    if (const auto* v = get(CardKey(i))) AppendPieces(*v, cards);
  if (cards.size() >= kFullCardList) player.m_CardCollectedList = std::move(cards);
  if (const auto* v = get("m_ChampionCardCollectedList")) {
    player.m_ChampionCardCollectedList.clear();
    AppendPieces(*v, player.m_ChampionCardCollectedList);
  }
}

void CloudSaveData::FinishLoad() {
  Statics& s = S();
  s.m_LoadAttempt = 0;
  if (s.m_CloudLoadDataComplete) return;
  engine::Log().info("Cloud LoadCloudDataComplete");
  s.m_CloudLoadDataComplete = true;
  if (BackendLogin* login = BackendLogin::S().m_Instance; login != nullptr) login->OnLoadCloudDataComplete();
  if (s.m_LoadServerTimeComplete && !s.m_LoadServerTimeEvaluated) EvaluateTimePassed();
}

void CloudSaveData::UpdateTimePassed(int timePassed) {
  Statics& s = S();
  s.m_LoadServerTimeComplete = true;
  s.m_TimePassed = timePassed;
  if (s.m_CloudLoadDataComplete && !s.m_LoadServerTimeEvaluated) EvaluateTimePassed();
}

void CloudSaveData::EvaluateTimePassed() {
  Statics& s = S();
  s.m_LoadServerTimeEvaluated = true;
  CEventManager::Queue<CServerEvent_EvaluateTimePassed>(s.m_TimePassed);
  engine::Log().info("EvaluateTimePassed {}", s.m_TimePassed);
}

std::map<std::string, std::string> CloudSaveData::ImportantGroup() {
  const auto& p = CPlayerData::S();
  return {{"m_FamePoint", std::to_string(p.m_FamePoint)},
          {"m_CoinValueNotation", std::to_string(static_cast<int>(p.m_CoinValue.notation))},
          {"m_CoinValueValue", FloatText(p.m_CoinValue.value)},
          {"m_OfflineMoneyGatheredNotation", std::to_string(static_cast<int>(p.m_OfflineMoneyGathered.notation))},
          {"m_OfflineMoneyGatheredValue", FloatText(p.m_OfflineMoneyGathered.value)},
          {"m_OfflineTimeGathered", FloatText(static_cast<float>(p.m_OfflineTimeGathered))},
          {"m_EnergyPoint", std::to_string(p.m_EnergyPoint)},
          {"m_TotalWatchAdCount", std::to_string(p.m_TotalWatchAdCount)}};
}

std::map<std::string, std::string> CloudSaveData::CardGroup() {
  const auto& p = CPlayerData::S();
  std::map<std::string, std::string> group;
  for (int i = 0; i < kCardKeyCount; ++i) {
    const size_t from = static_cast<size_t>(i) * kCardKeyRange;
    const size_t to = from + kCardKeyRange;
    group[CardKey(i)] = p.m_CardCollectedList.size() < to ? "" : ListText(p.m_CardCollectedList, from, to);
  }
  group["m_ChampionCardCollectedList"] =
      ListText(p.m_ChampionCardCollectedList, 0, p.m_ChampionCardCollectedList.size());
  return group;
}

std::map<std::string, std::string> CloudSaveData::FinalGroup() {
  const auto& p = CPlayerData::S();
  return {{"m_SaveIndex", std::to_string(p.m_SaveIndex)},
          {"m_SaveCycle", std::to_string(p.m_SaveCycle)},
          {"TotalTimePassed", std::to_string(static_cast<int64_t>(CGameManager::S().m_TotalTimePassed))},
          {"GameVersion", engine::World::Require().App().version}};
}

void CloudSaveData::SendUpdate(const std::map<std::string, std::string>& values) {
  if (!UpdatesAllowed()) return;
  backend::client::BackendClient* client = BackendConnection::Current().Client();
  if (client == nullptr) return;
  BackendConnection& connection = BackendConnection::Current();
  connection.Begin();
  client->UpdateUserData(values, {}, connection.Ended([] {}),
                         connection.Ended([](const backend::protocol::ApiError& error) {
                           engine::Log().warn("Got error setting user data {}", error.Report());
                         }));
}

void CloudSaveData::UpdateTimeStamp() {
  if (!CPlayerData::S().m_HasFinishedTutorial) return;
  SendUpdate({{"TotalTimePassed", std::to_string(static_cast<int64_t>(CGameManager::S().m_TotalTimePassed))}});
}

void CloudSaveData::SaveCloudData() {
  if (!BackendLogin::S().m_FinishedAllDataLoading) return;
  UpdateTimeStamp();
  if (!S().m_CloudLoadDataComplete) return;
  SendUpdate(ImportantGroup());
  engine::Log().info("Cloud Save dataList.Count {}", 8);
  SendUpdate(CardGroup());
  SendUpdate(FinalGroup());
  engine::Log().info("Cloud Save dataList2.Count {}", 4);
}

void CloudSaveData::SaveTutorialData() {
  if (!BackendLogin::S().m_FinishedAllDataLoading) return;
  const auto& p = CPlayerData::S();
  SendUpdate({{"m_TutorialIndex", std::to_string(p.m_TutorialIndex)},
          {"m_TutorialSubgroupIndex", std::to_string(p.m_TutorialSubgroupIndex)},
          {"FinishTutorial", p.m_HasFinishedTutorial ? "True" : "False"}});
}

void CloudSaveData::ClearAllCloudData() {
  if (!PlayerLoginIsValid()) return;
  backend::client::BackendClient* client = BackendConnection::Current().Client();
  if (client == nullptr) return;
  BackendConnection& connection = BackendConnection::Current();
  connection.Begin();
  client->UpdateUserData({}, AllKeys(), connection.Ended([] {}),
                         connection.Ended([](const backend::protocol::ApiError& error) {
                           engine::Log().warn("Got error removing user data {}", error.Report());
                         }));
}
