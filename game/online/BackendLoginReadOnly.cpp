// The player's read-only data at sign-in, with the server's one-shot gem grants and commands.

#include <cmath>

#include "backend/client/BackendClient.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/cards/ECardBorderType.h"
#include "game/cards/EMonsterType.h"
#include "game/core/CEventManager.h"
#include "game/core/events/CardEvents.h"
#include "game/core/GameInstance.h"
#include "game/economy/CurrencyParticleSpawnerManager.h"
#include "game/online/BackendConnection.h"
#include "game/online/BackendLogin.h"
#include "game/online/ServerText.h"
#include "game/player/CPlayerData.h"
#include "game/player/CloudSaveData.h"
#include "game/services/GameAnalytic.h"

namespace {

// The keys read at sign-in, in the order they are applied.
const std::vector<std::string> kReadOnlyKeys = {
    "GemAmount",        "TotalGemAmount",     "LeaderboardVersion",      "LeaderboardLastMonthRanking",
    "LeaderboardLastMonthRankingDebug",       "DailyLoginCount",         "DailyLoginCountLast",
    "DailyLoginCountAverage",                 "IsDeletingAccount",       "CoinAmount",
    "TotalCoinAmount",  "HasRatedGame",       "CanClaimDailyReward",     "IsCheater",
    "IsSuspectAutoClicker",                   "CustomGemAdd",            "CustomCall"};

// The value the anti-tamper check writes into the grant key; it grants nothing.
constexpr int kTamperMarker = 987654321;

// Exclusive upper limit for the border field of an AddCard command, so 0 to 5 are accepted.
constexpr int kCardBorderCount = 6;

// A server grant holds the counters' text for as long as a currency burst does, then lets them count up to
// it; left set, every later gain would jump instead of counting.
void HoldCountersForGrant() {
  // Raised first and lowered by the timer below. The timer belongs to the login instance, so
  // without one the flag has to be lowered again at once.
  GameInstance::S().m_StopCoinGemTextLerp = true;
  BackendLogin* login = BackendLogin::S().m_Instance;
  if (login == nullptr) {
    GameInstance::S().m_StopCoinGemTextLerp = false;  // nothing to time the hold with
    return;
  }
  login->After(CurrencyParticleSpawnerManager::kFreezeSeconds,
               [] { GameInstance::S().m_StopCoinGemTextLerp = false; });
}

}  // namespace

// The reply is walked in the order of kReadOnlyKeys, not in the map's own order. This matters
// because GemAmount sets the balance outright while CustomGemAdd adds to it: the set has to be
// queued before the add, or it would overwrite the grant. Keys the reply lacks are skipped and
// leave the player's current values alone.
void BackendLogin::GetUserReadOnlyData() {
  backend::client::BackendClient* client = BackendConnection::Current().Client();
  if (client == nullptr || !PlayerLoginIsValid()) return;
  BackendConnection& connection = BackendConnection::Current();
  connection.Begin();
  client->GetUserReadOnlyData(
      kReadOnlyKeys, connection.Ended([](const backend::protocol::DataMap& data) {
        bool deletionChecked = false;
        for (const std::string& key : kReadOnlyKeys) {
          if (const auto it = data.find(key); it != data.end()) ApplyReadOnlyValue(key, it->second.value);
          // Runs when the loop reaches this key, even if the server sent no value for it, so a
          // mark known only to the local save is seen too. When the server did send a value, it
          // has already replaced the local one.
          if (key == "IsDeletingAccount" && !deletionChecked) {
            deletionChecked = true;
            // Signing in cancels a pending deletion, whether the server or the local save remembers it.
            if (CPlayerData::S().m_IsDeletingAccount) Server_MarkDeletion(true);
          }
        }
        // Set only after all keys are applied, because the season check compares
        // m_LeaderboardVersion with the server's version and must not see the old one.
        S().m_FinishGetUserReadOnlyData = true;
        if (S().m_Instance != nullptr) S().m_Instance->StartSeasonCheckIfReady();
      }),
      connection.Ended([](const backend::protocol::ApiError& error) {
        // m_FinishGetUserReadOnlyData stays unset here, so the season check keeps waiting for a
        // read that succeeds.
        engine::Log().warn("Got error retrieving user read only data {}", error.Report());
        if (S().m_Instance != nullptr && S().m_Instance->m_Text != nullptr)
          S().m_Instance->m_Text->SetText(error.Report());
      }));
}

// The number is parsed once for all keys, while CustomCall takes the raw text. Flags count as set
// only for exactly 1, and any other number clears them, except for HasRatedGame.
void BackendLogin::ApplyReadOnlyValue(const std::string& key, const std::string& value) {
  auto& player = CPlayerData::S();
  const int number = ServerText::ToInt(value);
  if (key == "GemAmount") {
    // The gem balance is stored and also announced by an event; the coin amount and the totals
    // below are only stored.
    player.m_GemAmount = number;
    CEventManager::Queue<CEventPlayer_SetGem>(number);
  } else if (key == "TotalGemAmount") {
    player.m_TotalGemAdd = number;
  } else if (key == "LeaderboardVersion") {
    player.m_LeaderboardVersion = number;
  } else if (key == "LeaderboardLastMonthRanking") {
    player.m_LeaderboardLastMonthRanking = number;
  } else if (key == "LeaderboardLastMonthRankingDebug") {
    player.m_LeaderboardLastMonthRankingDebug = number;
  } else if (key == "DailyLoginCount") {
    player.m_DailyLoginCount = number;
  } else if (key == "DailyLoginCountLast") {
    player.m_LastDailyLoginCount = number;
  } else if (key == "DailyLoginCountAverage") {
    player.m_AverageDailyLoginCount = number;
  } else if (key == "IsDeletingAccount") {
    player.m_IsDeletingAccount = number == 1;
  } else if (key == "CoinAmount") {
    player.m_CoinAmount = number;
  } else if (key == "TotalCoinAmount") {
    player.m_TotalCoinAmount = number;
  } else if (key == "HasRatedGame") {
    // Only ever raised: a 0 from the server does not clear a rating the local save already
    // remembers.
    if (number == 1) player.m_HasRatedGame = true;
  } else if (key == "CanClaimDailyReward") {
    S().m_CanClaimDailyReward = number == 1;
  } else if (key == "IsCheater") {
    GameInstance::S().m_IsCheater = number == 1;
  } else if (key == "IsSuspectAutoClicker") {
    GameInstance::S().m_IsSuspectAutoClicker = number == 1;
  } else if (key == "CustomGemAdd") {
    // Zero is the usual case once a grant has been reset, so nothing is shown, added or sent back
    // for it.
    if (number == kTamperMarker || number <= 0) return;
    // The gems fly to the counter, which holds its text while they do and then counts up.
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gem, number, false, true);
    CEventManager::Queue<CEventPlayer_OpenGetGemScreen>(number, false);
    CEventManager::Queue<CEventPlayer_AddGem>(number, false);
    // Asks the server to put the grant back to 0, so that the next sign-in reads 0 and stops at
    // the check above instead of paying the same gems again.
    ResetCustomGemAdd();
  } else if (key == "CustomCall") {
    RunCustomCall(value);
  }
}

// Both arguments go out as strings, the 0 included. The outcome is only logged, since the gems
// have been queued before this call.
void BackendLogin::ResetCustomGemAdd() {
  backend::client::BackendClient* client = BackendConnection::Current().Client();
  if (client == nullptr || !PlayerLoginIsValid()) return;
  BackendConnection& connection = BackendConnection::Current();
  connection.Begin();
  client->ExecuteCloudScript(
      "SetCustomGemAdd", {{"playerID", PlayerBackendID()}, {"customGemAdd", "0"}},
      connection.Ended([](const backend::client::ScriptResult& result) {
        for (const std::string& line : result.logs) engine::Log().info("Read only data : {}", line);
      }),
      connection.Ended([](const backend::protocol::ApiError& error) {
        engine::Log().warn("Opps Something went wrong: {}", error.Report());
      }));
}

// A command is either one of two fixed words or a name followed by numbers, joined by underscores.
// Unknown names and commands with too few fields do nothing, and out-of-range packs or cards are
// logged and refused. None of the branches returns early, so each command reaches SetCustomCall at
// the end.
void BackendLogin::RunCustomCall(const std::string& command) {
  auto& player = CPlayerData::S();
  if (command == "NewsletterReward") {
    // The flag makes the reward once-only: a repeated command neither reports the sign-up nor
    // holds the counters again.
    if (!player.m_ClaimedNewsletterGemReward) {
      engine::Log().info("Newsletter sign-up rewarded");
      GameAnalytic::NewsletterSignUp();
      player.m_ClaimedNewsletterGemReward = true;
      HoldCountersForGrant();
    }
  } else if (command == "SkipTutorial") {
    player.m_HasFinishedTutorial = true;
    player.m_TutorialIndex = 5;
  } else if (!command.empty()) {
    const auto f = ServerText::Split(command, '_');
    // Reads without a bounds check, so each branch must test f.size() before it uses a field.
    // AddCard reads up to index 5 and therefore asks for six parts, the name included.
    const auto field = [&f](size_t i) { return ServerText::ToInt(f[i]); };
    if (f.size() >= 2) {
      if (f[0] == "AddCoin" && f.size() >= 3) {
        // The amount comes before the notation in the command, but the constructor takes the
        // notation first: AddCoin_5_2 becomes the value 5 with notation 2.
        const BigNumberValue coins(static_cast<ENumberNotation>(field(2)), static_cast<float>(field(1)));
        CEventManager::Queue<CEventPlayer_AddCoin>(coins, false);
      } else if (f[0] == "AddFame") {
        // Needs no size test of its own, because the outer check for two parts already covers
        // field 1.
        CEventManager::Queue<CEventPlayer_AddFame>(field(1), false);
      } else if (f[0] == "AddCardPack" && f.size() >= 4) {
        const int amount = field(1);
        const int packType = field(2);
        // Limits the pack count and refuses a negative type before anything is queued.
        // AddCardPack_3_0_1 passes if three packs are within the limit, and queues type 0, the
        // more-than-one flag set, amount 3 and the last flag set.
        if (amount >= 1 && amount <= kMaxCommandPackCount && packType >= 0) {
          CEventManager::Queue<CEventPlayer_CustomCallAddCardPack>(packType, amount > 1, amount, field(3) > 0,
                                                                   kCustomCallAddCardPackCode);
        } else {
          engine::Log().warn("Command refused, out of range: {}", command);
        }
      } else if (f[0] == "AddCard" && f.size() >= 6) {
        const int amount = field(1);
        const int monster = field(2);
        const int border = field(3);
        // The numbers are cast to enums just below, so they are checked here first. The two
        // trailing fields need no check because they are only compared with 1, and any other
        // number counts as false.
        if (amount >= 1 && monster >= 0 && monster <= kMonsterTypeCount && border >= 0 && border < kCardBorderCount) {
          CPlayerData::AddCard(static_cast<EMonsterType>(monster), static_cast<ECardBorderType>(border),
                               field(4) == 1, amount, field(5) == 1);
        } else {
          engine::Log().warn("Command refused, out of range: {}", command);
        }
      }
    }
  }
  // Reached for empty, unknown and refused commands as well as for those carried out. A new branch
  // that returned early would skip it.
  SetCustomCall();
}
