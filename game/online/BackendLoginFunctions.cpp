// The server functions that decide gems and validate gem-priced purchases, and their result events.

#include "engine/core/Log.h"
#include "game/core/CEventManager.h"
#include "game/online/BackendConnection.h"
#include "game/online/BackendLogin.h"
#include "game/online/ServerText.h"
#include "game/player/CPlayerData.h"
#include "game/screens/UpdatingServerScreen.h"

namespace {

// Takes the error in the form a failure handler receives it, so calls that need nothing beyond a
// log entry pass this function directly as their handler.
void LogError(const BackendError& error) { engine::Log().warn("Opps Something went wrong: {}", error.m_Report); }

// Splits a reply of the form "a_b" into two numbers: "120_5" gives {120, 5}, and "120" alone gives
// {120, 0}. The first field is read unchecked, which relies on Split returning at least one
// element.
std::pair<int, int> Pair(const std::string& text) {
  const auto fields = ServerText::Split(text, '_');
  return {ServerText::ToInt(fields[0]), fields.size() > 1 ? ServerText::ToInt(fields[1]) : 0};
}

// Shared path for the server calls below. The connection is looked up on each call rather than
// kept, and the handlers are taken by value so they can be moved on. A nullptr passed as args
// becomes a JSON null.
void Execute(const char* name, const nlohmann::json& args, BackendConnection::OnResult onResult,
             BackendConnection::OnFailure onError) {
  BackendConnection::Current().ExecuteFunction(name, args, std::move(onResult), std::move(onError));
}

}  // namespace

// When signed out this returns before the screen opens and queues no event, so a caller cannot
// count on an answer. Once the call is made, both handlers close the screen first and then queue
// one callback event; a reply without a value is reported like a failure, as (false, 0).
void BackendLogin::Server_ClaimDailyReward(bool isWatchAd) {
  if (!PlayerLoginIsValid()) return;
  UpdatingServerScreen::OpenScreen();
  Execute(
      "ClaimDailyReward", {{"watchAd", isWatchAd}},
      [](const std::optional<std::string>& result) {
        UpdatingServerScreen::CloseScreen();
        if (result.has_value()) {
          CEventManager::Queue<CServerEvent_ServerClaimDailyRewardCallback>(true, ServerText::ToInt(*result));
        } else {
          CEventManager::Queue<CServerEvent_ServerClaimDailyRewardCallback>(false, 0);
        }
      },
      [](const BackendError& error) {
        UpdatingServerScreen::CloseScreen();
        LogError(error);
        CEventManager::Queue<CServerEvent_ServerClaimDailyRewardCallback>(false, 0);
      });
}

// Runs without the updating screen, so neither handler has one to close. The rank and leaderboard
// version come from the caller, while DestinyLevel is always sent as 0.
void BackendLogin::Server_ValidateMonthlyReward(int ranking, int version) {
  if (!PlayerLoginIsValid()) return;
  TestConnectionValid();
  Execute(
      "ValidateMonthlyReward", {{"LastMonthRank", ranking}, {"DestinyLevel", 0}, {"LeaderboardVersion", version}},
      [](const std::optional<std::string>& result) {
        if (result.has_value()) {
          CEventManager::Queue<CServerEvent_ValidateMonthlyRewardCallback>(true, ServerText::ToInt(*result));
        } else {
          CEventManager::Queue<CServerEvent_ValidateMonthlyRewardCallback>(false, 0);
        }
      },
      [](const BackendError& error) {
        CEventManager::Queue<CServerEvent_ValidateMonthlyRewardCallback>(false, 0);
        LogError(error);
      });
}

// The screen opens before the call goes out, so whichever handler runs has one to close. The
// number in the reply is passed on in the event; nothing is added to the player's data here.
void BackendLogin::Server_RateGame(bool isRateGame) {
  if (!PlayerLoginIsValid()) return;
  UpdatingServerScreen::OpenScreen();
  Execute(
      "RateGame", {{"addGem", isRateGame}},
      [](const std::optional<std::string>& result) {
        UpdatingServerScreen::CloseScreen();
        if (result.has_value())
          CEventManager::Queue<CServerEvent_ServerRateGameCallback>(true, ServerText::ToInt(*result));
      },
      [](const BackendError& error) {
        UpdatingServerScreen::CloseScreen();
        LogError(error);
        CEventManager::Queue<CServerEvent_ServerRateGameCallback>(false, 0);
      });
}

// The result travels in the gem purchase event, so listeners to that event also receive ad
// rewards.
void BackendLogin::Server_FinishWatchGemAd() {
  if (!PlayerLoginIsValid()) return;
  TestConnectionValid();
  UpdatingServerScreen::OpenScreen();
  Execute(
      "FinishWatchGemAd", nullptr,
      [](const std::optional<std::string>& result) {
        UpdatingServerScreen::CloseScreen();
        if (result.has_value())
          CEventManager::Queue<CServerEvent_ValidateGemPurchaseCallback>(true, true, ServerText::ToInt(*result));
      },
      [](const BackendError& error) {
        UpdatingServerScreen::CloseScreen();
        LogError(error);
        CEventManager::Queue<CServerEvent_ValidateGemPurchaseCallback>(false, false, 0);
      });
}

// The item index is sent as a string, not as a JSON number. The event separates two questions: its
// first flag tells whether the server answered, its second whether the purchase was granted.
void BackendLogin::Server_ValidateShopGoldPurchase(int shopItem) {
  if (!PlayerLoginIsValid()) return;
  TestConnectionValid();
  UpdatingServerScreen::OpenScreen();
  Execute(
      "ValidateShopGoldPurchase", {{"IAPIndex", std::to_string(shopItem)}},
      [](const std::optional<std::string>& result) {
        UpdatingServerScreen::CloseScreen();
        if (!result.has_value()) return;
        const auto [gemCost, goldAmount] = Pair(*result);
        // "50_1000" grants 1000 gold for 50 gems. A reply with no second field parses as 0 gold
        // and so lands in the refused branch, where the cost is reported as 0 too.
        if (goldAmount > 0) {
          CEventManager::Queue<CServerEvent_ValidateShopGoldPurchaseCallback>(true, true, gemCost, goldAmount);
        } else {
          CEventManager::Queue<CServerEvent_ValidateShopGoldPurchaseCallback>(true, false, 0, 0);
        }
      },
      [](const BackendError& error) {
        UpdatingServerScreen::CloseScreen();
        LogError(error);
        CEventManager::Queue<CServerEvent_ValidateShopGoldPurchaseCallback>(false, false, 0, 0);
      });
}

void BackendLogin::Server_ValidateShopPackPurchase(int shopItem) {
  if (!PlayerLoginIsValid()) return;
  TestConnectionValid();
  UpdatingServerScreen::OpenScreen();
  Execute(
      "ValidateShopPackPurchase", {{"IAPIndex", std::to_string(shopItem)}},
      [](const std::optional<std::string>& result) {
        UpdatingServerScreen::CloseScreen();
        if (!result.has_value()) return;
        const auto [gemCost, packNumber] = Pair(*result);
        // Zero counts as a valid pack number, so a refusal is recognised by a negative one, unlike
        // the gold purchase, where zero already means refused. Events without a pack carry -1 for
        // the same reason.
        if (packNumber < 0) {
          CEventManager::Queue<CServerEvent_ValidateShopPackPurchaseCallback>(true, false, 0, -1);
        } else {
          CEventManager::Queue<CServerEvent_ValidateShopPackPurchaseCallback>(true, true, gemCost, packNumber);
        }
      },
      [](const BackendError& error) {
        UpdatingServerScreen::CloseScreen();
        LogError(error);
        CEventManager::Queue<CServerEvent_ValidateShopPackPurchaseCallback>(false, false, 0, -1);
      });
}

// One call both requests and withdraws a deletion. The reply's content is ignored: success alone
// decides, and the handler keeps its own copy of cancelDelete to know which was asked. A failure
// is only logged and leaves the player's flag as it was.
void BackendLogin::Server_MarkDeletion(bool cancelDelete) {
  if (!PlayerLoginIsValid()) return;
  UpdatingServerScreen::OpenScreen();
  Execute(
      "MarkDeletion", {{"cancelDelete", cancelDelete}},
      [cancelDelete](const std::optional<std::string>&) {
        UpdatingServerScreen::CloseScreen();
        CEventManager::Queue<CServerEvent_Server_DeleteAccountCallback>(cancelDelete);
        CPlayerData::S().m_IsDeletingAccount = !cancelDelete;
      },
      [](const BackendError& error) {
        UpdatingServerScreen::CloseScreen();
        LogError(error);
      });
}

// Passes no success handler, so nothing here reacts when the call completes; only a failure leaves
// a trace, in the log.
void BackendLogin::SetCustomCall() {
  if (!PlayerLoginIsValid()) return;
  Execute("SetCustomCall", nullptr, nullptr, LogError);
}

void BackendLogin::Server_AddGlobalPoint(int amount) {
  if (!PlayerLoginIsValid()) return;
  Execute(
      "AddGlobalPoint", {{"addAmount", amount}},
      [](const std::optional<std::string>& result) {
        if (!result.has_value()) return;
        // The server's figure is used, not the amount asked for, so the local totals follow what
        // was really accepted.
        const int added = ServerText::ToInt(*result);
        auto& player = CPlayerData::S();
        // Moves the accepted points from the cached count to the total. With 100 total and 30
        // cached, a reply of 20 gives 120 and 10. After a failure both stay unchanged, so the
        // points remain cached.
        player.m_GlobalPoint += added;
        player.m_GlobalPointCached -= added;
        S().m_CanGetGlobalLeaderboard = true;
      },
      LogError);
}

void BackendLogin::GetPlayerLeaderboardStat() {
  if (!PlayerLoginIsValid()) return;
  Execute(
      "GetPlayerLeaderboardStat", nullptr,
      [](const std::optional<std::string>& result) {
        // Set on any successful reply, even one without a value, but not on failure, so a failed
        // call does not meet this loading condition.
        S().m_FinishGetPlayerLeaderboardStat = true;
        // Expects "points_gems", with the gems optional. A missing value becomes an empty string,
        // so the points are still read from the first field.
        const auto fields = ServerText::Split(result.value_or(""), '_');
        const int points = ServerText::ToInt(fields[0]);
        CPlayerData::S().m_GlobalPoint = points;
        S().m_GlobalPointServer = points;
        if (fields.size() > 1) {
          // Through the currency event, so a grant queued just before (and already in the server's balance)
          // is not counted twice.
          const int gems = ServerText::ToInt(fields[1]);
          // The balance is only ever raised here: with 450 gems held, a reply of 500 queues the
          // event, while 400 is ignored.
          if (gems > CPlayerData::S().m_GemAmount) CEventManager::Queue<CEventPlayer_SetGem>(gems);
        }
      },
      LogError);
}
