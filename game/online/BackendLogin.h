#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/services/GameServiceCredentials.h"
#include "game/core/CSingleton.h"
#include "game/core/events/FlowEvents.h"
#include "game/core/events/ServerEvents.h"

namespace engine {
class Text;
}

// The one door to the backend: sign-in and session, the server time reads, the server functions, the
// player's read-only data and the leaderboard. Answers come back as CServerEvent_… events. Nearly all of the
// state is the world's (static to the game), so it outlives scene reloads and restarts.
class BackendLogin final : public CSingleton<BackendLogin> {
 public:
  struct Statics {
    BackendLogin* m_Instance = nullptr;
    // session
    std::optional<std::string> m_PlayerBackendID;  // none before the first sign-in; "" after a logout
    bool m_HasLogin = false;
    bool m_SignedInGameService = false;
    bool m_RestartGameAfterSignIn = false;
    bool m_FinishedAllDataLoading = false;
    bool m_IsRestarting = false;
    // loading conditions
    bool m_FinishGetUserReadOnlyData = false;
    bool m_SuccessGetServerTime = false;
    bool m_SuccessGetServerTimeNow = false;
    bool m_FinishGetGameVersion = false;
    bool m_FinishGetPlayerLeaderboardStat = false;
    int m_LoadingSuccessCount = 0;
    int m_LoadingSuccessMaxCount = 7;
    // server time
    bool m_AttemptToGetServerTime = false;
    bool m_IsGettingServerTime = false;
    bool m_IsQueueNextDayCall = false;
    int m_CurrentDay = 0;
    bool m_CanClaimDailyReward = false;
    // leaderboard
    bool m_CanGetGlobalLeaderboard = true;
    std::optional<LeaderboardReadResult> m_GlobalLeaderboardCachedData;
    float m_GlobalLeaderboardGetResetTimer = 0.0f;
    float m_GlobalLeaderboardGetResetTime = 30.0f;
    int m_GlobalPointServer = 0;
    bool m_SeasonCheckStarted = false;  // the season check runs once per sign-in
    engine::DateTime m_LoginDateTime{};  // the account's last login
    // a restart of the whole process resets these; restarts of the scene keep them
    bool m_ProcessStartTimeCounted = false;  // time away at start was counted in this run
    int m_PendingRestarts = 0;               // scene restarts asked for and not yet begun
    bool m_ReadAgainAfterReload = false;     // a restart while signed in reads everything once the new scene is up
  };
  static Statics& S();

  // The command code the server-command pack grant carries, checked by the pack opening screen.
  static constexpr int kCustomCallAddCardPackCode = 4711;
  // The most packs one command may open: what the opening screen's grid can show.
  static constexpr int kMaxCommandPackCount = 10;

  // Scene data.
  bool m_OfflineMode = false;
  std::string m_CustomLoginID;
  engine::Text* m_Text = nullptr;
  std::string m_SaveUUID;
  int m_LoginFailTryAgainAmount = 0;
  float m_ReLoginTimer = 0.0f;
  float m_ReLoginTime = 7.0f;

  // ---- session (6.1)
  static bool PlayerLoginIsValid();
  static std::string PlayerBackendID();  // "" when signed out
  void StartLogin(bool createAccount);
  void Login(bool createAccount);
  void GameServiceSignInSuccess(const std::string& serverAuthCode,
                                const engine::GameServiceCredentials& serverCredentials);
  void GameServiceSignInFailed();
  static void LinkGameService(const std::string& serverAuthCode,
                              const engine::GameServiceCredentials& serverCredentials);
  static void ForceLinkAndroidDevice();
  static void ForceLinkIOSDevice();
  static void LogoutAndRestart();
  void RestartGame();
  static void TestConnectionValid();
  void OnLoadCloudDataComplete();
  // The server answers again after the game went offline: sign in without a restart.
  void SignInAgain();
  static void UpdateUserDisplayName(const std::string& displayName);

  // ---- server time (6.2)
  static void GetServerTimeNow();
  static void GetGameStartTimestamp();
  static void GetServerTimestamp();
  static void SetGameStartTimestamp();
  static engine::DateTime GetDateTimeFromString(const std::string& text);

  // ---- server functions and read-only data (6.3)
  static void GetUserReadOnlyData();
  static void Server_ValidateMonthlyReward(int ranking, int version);
  static void Server_ClaimDailyReward(bool isWatchAd);
  static void Server_RateGame(bool isRateGame);
  static void Server_FinishWatchGemAd();
  static void Server_ValidateShopGoldPurchase(int shopItem);
  static void Server_ValidateShopPackPurchase(int shopItem);
  static void Server_MarkDeletion(bool cancelDelete);
  static void SetCustomCall();
  static void ResetCustomGemAdd();

  // ---- leaderboard (6.4)
  static void Server_AddGlobalPoint(int amount);
  static void GetPlayerLeaderboardStat();
  void GetGlobalLeaderboard();
  void CheckGlobalLeaderboardVersion();
  void GetLastMonthGlobalLeaderboard(int version);

  // The parts of the post-sign-in sequence, exposed so a test can drive one alone.
  static void LoginSuccessAll();
  static void GetAccountInfo();
  static void CheckGameVersion();
  static void ApplyReadOnlyValue(const std::string& key, const std::string& value);
  static void RunCustomCall(const std::string& command);
  static void OnReachNewDay();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& evt);
  void OnReconnectLogin(const CServerEvent_ReconnectLogin& evt);
  void EvaluateLoading();
  void SignInSucceeded(const BackendSignInResult& result);
  void RetryDeviceSignIn();
  void LoginWithGameService(const std::string& serverAuthCode, const engine::GameServiceCredentials& credentials);
  void StartSeasonCheckIfReady();
  void ReadAgainAfterReload();

  bool m_IsInstance = false;
  float m_DeviceRetryDelay = 0.0f;  // back-off of the device sign-in retries
  bool m_DeviceRetryPending = false;
  float m_ReadAgainWait = 0.0f;  // time since a restart asked for the reads again
};
