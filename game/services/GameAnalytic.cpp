/*
 * Turns game happenings into named events with typed parameters and passes them through one helper
 * to the current analytics service. Callers give only what happened; age, rank and play times are
 * read from the shared game state at the moment of sending. Zero gem or fame changes and coin
 * notations without an event name are dropped before they reach the helper.
 */
#include "game/services/GameAnalytic.h"

#include <cstdlib>
#include <string>

#include "engine/platform/Prefs.h"
#include "engine/services/Analytics.h"
#include "game/core/CGameManager.h"
#include "game/core/GameInstance.h"
#include "game/player/CPlayerData.h"

namespace GameAnalytic {

namespace {

using Parameters = engine::Analytics::Parameters;

void Send(const std::string& name, Parameters parameters = {}) {
  engine::Analytics::Current().CustomEvent(name, std::move(parameters));
}

int32_t Age() { return GameInstance::S().m_PlayerAge; }

}  // namespace

// The indices become part of the event name, not parameters: manager 2 and subgroup 3 give
// "StartTutorial2_3", so each step counts as its own event.
void StartTutorial(int managerIndex, int subgroupIndex) {
  Send("StartTutorial" + std::to_string(managerIndex) + "_" + std::to_string(subgroupIndex));
}

void EndTutorial(int managerIndex, int subgroupIndex) {
  Send("EndTutorial" + std::to_string(managerIndex) + "_" + std::to_string(subgroupIndex));
}

void OnTutorialFinished() { Send("TutorialFinished"); }

const char* GoldEventName(ENumberNotation notation) {
  switch (static_cast<int>(notation)) {
    case 0:
      return "AddGold";
    case 1:
      return "AddGoldK";
    case 2:
      return "AddGoldM";
    case 3:
      return "AddGoldB";
    case 4:
      return "AddGoldT";
    case 5:
      return "AddGoldQa";
    default:
      return "";
  }
}

// The value goes out in the unit its notation names, not expanded: 2.5 with notation 1 sends
// "AddGoldK" with 2.5. An empty name marks a notation with no event.
void AddGold(const BigNumberValue& amount) {
  const std::string name = GoldEventName(amount.notation);
  if (name.empty()) return;
  Send(name, {{"EarningValue", amount.value}});
}

// A change sends two events: "TotalGem" with the signed change, then one chosen by sign with a
// positive amount. For -5 that is TotalGem -5 and MinusGem 5.
void AddGem(int amount) {
  if (amount == 0) return;
  Send("TotalGem", {{"GemAmount", static_cast<int32_t>(amount)}});
  if (amount > 0) Send("AddGem", {{"GemAmount", static_cast<int32_t>(amount)}});
  else Send("MinusGem", {{"GemAmount", static_cast<int32_t>(std::abs(amount))}});
}

void AddFame(int amount) {
  if (amount == 0) return;
  Send("TotalFame", {{"FameAmount", static_cast<int32_t>(amount)}});
  if (amount > 0) Send("AddFame", {{"FameAmount", static_cast<int32_t>(amount)}});
  else Send("MinusFame", {{"FameAmount", static_cast<int32_t>(std::abs(amount))}});
}

// The age goes out under the key "PlayerAge" here but as "Age" in the other events that carry it.
void RateGame(bool isRate) {
  Send("RateGame", {{"YesRate", static_cast<int32_t>(isRate ? 1 : 0)},
                    {"PlayerAge", Age()},
                    {"PlayerRank", static_cast<int32_t>(CPlayerData::PlayerRank())}});
}

void FinishWatchAdDoubleFame() { Send("FinishWatchAdDoubleFame", {{"Age", Age()}}); }
void FinishWatchAdReduceRestockTime() { Send("FinishWatchAdReduceRestockTime", {{"Age", Age()}}); }
void LogLoadingWaitTime(float waitTime) { Send("LoadingWaitTime", {{"Time", waitTime}}); }
void LoadingFailed(int percentage) { Send("LoadingFailed", {{"Age", Age()}, {"Percentage", static_cast<int32_t>(percentage)}}); }

void NoInternetScreenShown() {
  Send("NoInternetScreenShown", {{"Age", Age()}, {"GameSceneTime", CGameManager::TotalGameSceneTime()}});
}

void NoInternetScreenReconnectSuccess() {
  Send("NoInternetScreenReconnectSuccess", {{"Age", Age()}, {"GameSceneTime", CGameManager::TotalGameSceneTime()}});
}

void NewsletterSignUp() { Send("NewsletterSignUp", {{"Age", Age()}}); }

// Takes the time from the game manager rather than from the caller. A total of exactly 50000 is
// sent; anything below is dropped.
void FirstSessionPlaytimeTillQuit() {
  const double total = CGameManager::TotalTimePassed();
  if (total < 50000.0) return;
  Send("FirstSessionPlaytimeTillQuit", {{"Time", total}});
}

void SetUserSegmentIndex(int index) {
  Send("UserSegmentIndex", {{"Index", static_cast<int32_t>(index)}});
  engine::Prefs::Current().SetInt("LocalUserSegmentIndex", index);
}

void ShowAchievement() { Send("ShowAchievement"); }

}  // namespace GameAnalytic
