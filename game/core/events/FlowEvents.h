/*
 * Supplies the macro for events without data and declares messages about scenes, loading, saving,
 * sign-in, the tutorial and the game version. The other event headers include it for that macro,
 * so the macro stays defined at the end, unlike the local one in ServerEvents.h.
 */
#pragma once

#include <string>

#include "game/core/CEvent.h"
#include "game/core/ELevelName.h"

// A payload-free event class.
#define LUMEN_SIMPLE_EVENT(Name)       \
  class Name final : public CEvent {   \
   public:                             \
    Name() = default;                  \
  }

class CEventPlayer_ChangeScene final : public CEvent {
 public:
  explicit CEventPlayer_ChangeScene(ELevelName sceneName) : m_SceneName(sceneName) {}
  const ELevelName m_SceneName;
};

// Each use needs its own semicolon, because the macro stops at the closing brace of the class.
LUMEN_SIMPLE_EVENT(CEventPlayer_GameDataFinishLoaded);
LUMEN_SIMPLE_EVENT(CEventPlayer_FinishHideLoadingScreen);
LUMEN_SIMPLE_EVENT(CEventPlayer_ForceCloudSave);
LUMEN_SIMPLE_EVENT(CEventPlayer_PlayerQuiting);
LUMEN_SIMPLE_EVENT(CEventPlayer_OnGameServiceLoginSuccess);

class CEventPlayer_TutorialFinished final : public CEvent {
 public:
  explicit CEventPlayer_TutorialFinished(bool isFinished) : m_IsFinished(isFinished) {}
  const bool m_IsFinished;
};

class CEventUI_GameVersionNotLatest final : public CEvent {
 public:
  // The string is taken by value and moved, so a caller that passes a temporary pays for no copy.
  CEventUI_GameVersionNotLatest(float currentVersion, float latestVersion, std::string latestVersionString)
      : m_CurrentVersion(currentVersion),
        m_LatestVersion(latestVersion),
        m_LatestVersionString(std::move(latestVersionString)) {}
  const float m_CurrentVersion;
  const float m_LatestVersion;
  const std::string m_LatestVersionString;
};

class CEventUI_ShowMaintenanceBreak final : public CEvent {
 public:
  explicit CEventUI_ShowMaintenanceBreak(int breakTimeMinute) : m_BreakTimeMinute(breakTimeMinute) {}
  const int m_BreakTimeMinute;  // minutes left
};
