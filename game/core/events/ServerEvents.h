#pragma once

#include <string>
#include <vector>

#include "game/core/CEvent.h"

// Backend answers that reach the core frame.

class CServerEvent_EvaluateTimePassed final : public CEvent {
 public:
  explicit CServerEvent_EvaluateTimePassed(int timePassed) : m_TimePassed(timePassed) {}
  const int m_TimePassed;  // seconds away
};

class CServerEvent_GetPlayerTagsSuccess final : public CEvent {
 public:
  CServerEvent_GetPlayerTagsSuccess(std::string playerId, std::vector<std::string> tags)
      : m_PlayFabId(std::move(playerId)), m_Tags(std::move(tags)) {}
  const std::string m_PlayFabId;  // the account the tags belong to
  const std::vector<std::string> m_Tags;
};
