/*
 * Turns backend results into events, so that listeners work with plain values and the structs of
 * ServerPayloads.h. Strings and structs are moved into const members, which makes each event the
 * owner of its data. Where an answer has two flags, a listener has to check both before it uses
 * the amounts. A local macro produces the gem answers and is undefined at the end, so it does not
 * leak into the files that include this one.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/CEvent.h"
#include "game/core/events/FlowEvents.h"
#include "game/core/events/ServerPayloads.h"

// Backend answers, as events on the bus. `m_IsSuccess` means the server answered; `m_PurchaseSuccess` that it
// granted the request.

LUMEN_SIMPLE_EVENT(CServerEvent_FinishBackendDataLoading);
LUMEN_SIMPLE_EVENT(CServerEvent_ReconnectSuccess);
LUMEN_SIMPLE_EVENT(CServerEvent_DeviceAlreadyLinkedPrompt);

// One hour away arrives as 3600; a 32-bit int has room for about 68 years of seconds.
class CServerEvent_EvaluateTimePassed final : public CEvent {
 public:
  explicit CServerEvent_EvaluateTimePassed(int timePassed) : m_TimePassed(timePassed) {}
  const int m_TimePassed;  // seconds away
};

class CServerEvent_LoginSuccess final : public CEvent {
 public:
  explicit CServerEvent_LoginSuccess(BackendSignInResult result) : m_Result(std::move(result)) {}
  const BackendSignInResult m_Result;
};

// An m_HttpCode of 0 inside the error tells a call that got no answer from one the backend
// refused.
class CServerEvent_LoginFailed final : public CEvent {
 public:
  explicit CServerEvent_LoginFailed(BackendError error) : m_Error(std::move(error)) {}
  const BackendError m_Error;
};

class CServerEvent_ReconnectLogin final : public CEvent {
 public:
  explicit CServerEvent_ReconnectLogin(bool promptNoConnectionScreen)
      : m_PromptNoConnectionScreen(promptNoConnectionScreen) {}
  const bool m_PromptNoConnectionScreen;
};

class CServerEvent_LinkGameServiceCallback final : public CEvent {
 public:
  explicit CServerEvent_LinkGameServiceCallback(bool isSuccess) : m_IsSuccess(isSuccess) {}
  const bool m_IsSuccess;
};

class CServerEvent_UpdateDisplayNameStatus final : public CEvent {
 public:
  CServerEvent_UpdateDisplayNameStatus(bool isSuccess, std::optional<BackendError> error)
      : m_IsSuccess(isSuccess), m_Error(std::move(error)) {}
  const bool m_IsSuccess;
  // May be empty, so test it before reading: dereferencing an empty optional is undefined
  // behaviour. The constructor does not tie it to m_IsSuccess.
  const std::optional<BackendError> m_Error;
};

// The number repeats every month: the 5th of one month and the 5th of the next both arrive as 5,
// so it cannot tell two months apart.
class CServerEvent_NewDayCallback final : public CEvent {
 public:
  explicit CServerEvent_NewDayCallback(int dayIndex) : m_DayIndex(dayIndex) {}
  const int m_DayIndex;  // server day of month
};

class CServerEvent_GetLeaderboardSuccess final : public CEvent {
 public:
  CServerEvent_GetLeaderboardSuccess(ELeaderboardType type, bool isSuccess,
                                     std::optional<LeaderboardReadResult> result)
      : m_LeaderboardType(type), m_IsSuccess(isSuccess), m_GetLeaderboardResult(std::move(result)) {}
  const ELeaderboardType m_LeaderboardType;
  const bool m_IsSuccess;
  // An empty optional means that no result came along, which differs from a result whose m_Rows is
  // empty. Check for the first before looking at the rows.
  const std::optional<LeaderboardReadResult> m_GetLeaderboardResult;
};

// Rank 0 is first place, so a display that counts from one adds 1. Test for -1 before that, or a
// player outside the list would show as rank 0.
class CServerEvent_ShowNewMonthLeaderboardScreen final : public CEvent {
 public:
  CServerEvent_ShowNewMonthLeaderboardScreen(int rank, int point, int version)
      : m_Rank(rank), m_Point(point), m_Version(version) {}
  const int m_Rank;     // 0-based, -1 when not in the top 100
  const int m_Point;
  const int m_Version;  // the ended season
};

// The gem answers share one shape: whether the server answered, and the gems it gave.
#define LUMEN_GEM_ANSWER_EVENT(Name)                                                           \
  class Name final : public CEvent {                                                           \
   public:                                                                                     \
    Name(bool isSuccess, int gemAmount) : m_IsSuccess(isSuccess), m_GemAmount(gemAmount) {} \
    const bool m_IsSuccess;                                                                    \
    const int m_GemAmount;                                                                     \
  }

// Each use declares a class of its own, so a listener can subscribe to one answer without
// receiving the others. The constructor accepts a gem amount together with a false flag, so read
// the flag first.
LUMEN_GEM_ANSWER_EVENT(CServerEvent_ValidateMonthlyRewardCallback);
LUMEN_GEM_ANSWER_EVENT(CServerEvent_ServerClaimDailyRewardCallback);
LUMEN_GEM_ANSWER_EVENT(CServerEvent_ServerRateGameCallback);

class CServerEvent_ValidateGemPurchaseCallback final : public CEvent {
 public:
  // The two flags separate no answer (false, false), a refusal (true, false) and a grant (true,
  // true). The constructor does not enforce these pairs; the sender has to keep them.
  CServerEvent_ValidateGemPurchaseCallback(bool isSuccess, bool purchaseSuccess, int cost)
      : m_IsSuccess(isSuccess), m_PurchaseSuccess(purchaseSuccess), m_Cost(cost) {}
  const bool m_IsSuccess;
  const bool m_PurchaseSuccess;
  const int m_Cost;  // gems granted
};

// Carries both sides of the exchange. The gold is a plain int while the coin events take a
// BigNumberValue, so feeding one from the other needs a conversion.
class CServerEvent_ValidateShopGoldPurchaseCallback final : public CEvent {
 public:
  CServerEvent_ValidateShopGoldPurchaseCallback(bool isSuccess, bool purchaseSuccess, int gemCost, int goldGet)
      : m_IsSuccess(isSuccess), m_PurchaseSuccess(purchaseSuccess), m_GemCost(gemCost), m_GoldGet(goldGet) {}
  const bool m_IsSuccess;
  const bool m_PurchaseSuccess;
  const int m_GemCost;
  const int m_GoldGet;
};

class CServerEvent_ValidateShopPackPurchaseCallback final : public CEvent {
 public:
  // The two flags and the two amounts sit side by side with equal types, so swapped arguments
  // compile without a warning; keep to the order gems paid, then packs received.
  CServerEvent_ValidateShopPackPurchaseCallback(bool isSuccess, bool purchaseSuccess, int gemCost, int packGet)
      : m_IsSuccess(isSuccess), m_PurchaseSuccess(purchaseSuccess), m_GemCost(gemCost), m_PackGet(packGet) {}
  const bool m_IsSuccess;
  const bool m_PurchaseSuccess;
  const int m_GemCost;
  const int m_PackGet;
};

class CServerEvent_Server_DeleteAccountCallback final : public CEvent {
 public:
  explicit CServerEvent_Server_DeleteAccountCallback(bool isCancelDelete) : m_IsCancelDelete(isCancelDelete) {}
  const bool m_IsCancelDelete;
};

// The player's tags, read at sign-in and only logged.
class CServerEvent_GetPlayerTagsSuccess final : public CEvent {
 public:
  CServerEvent_GetPlayerTagsSuccess(std::string playerId, std::vector<std::string> tags)
      : m_PlayerId(std::move(playerId)), m_Tags(std::move(tags)) {}
  const std::string m_PlayerId;  // the account the tags belong to
  const std::vector<std::string> m_Tags;
};

#undef LUMEN_GEM_ANSWER_EVENT
