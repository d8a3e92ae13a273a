/*
 * Declares the manager that ties loading, saving, clocks and scene changes together. State that
 * must outlive one component sits in Statics, reached through S(), while scene settings and the
 * save gate belong to the instance. Engine callbacks drive it: Awake claims the instance, Update
 * advances the timers, and pause and quit save. Other code asks for a save with SaveGame, or
 * queues a scene-change or time-passed event.
 */
#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"
#include "game/core/CSingleton.h"
#include "game/core/events/FlowEvents.h"
#include "game/core/events/ServerEvents.h"

struct CGameData;

// Runs the application around the game: the one start-up load, the loaded-data announcement, the clocks,
// local saves on pause, quit, scene change and request, the time away, and scene reloads.
class CGameManager final : public CSingleton<CGameManager> {
 public:
  // Held by the world, not the component, so a destroyed duplicate does not reset it and the
  // static helpers work without an instance.
  struct Statics {
    CGameManager* m_Instance = nullptr;
    bool m_InitLoaded = false;
    float m_TotalGameSceneTime = 0.0f;
    double m_TotalTimePassed = 0.0;
    // Working value of EvaluateTimePassed, in seconds, set back to 0 before it returns.
    double m_TimePassed = 0.0;
    float m_TutorialManagerTimer = 0.0f;
    float m_TutorialSubGrpTimer = 0.0f;
    // Both countdowns lose the frame time on each Update and are not stopped at zero there.
    double m_TimeTillNextDay = 0.0;
    double m_TimeTillNextMonth = 0.0;
    bool m_IsMobile = false;
    // Set by a successful main save and cleared by Update after the guard time, or earlier by
    // pause and quit.
    bool m_HasSavedGame = false;
    float m_HasSavedGameTimer = 0.0f;
    bool m_HasSavedBackupGame = false;
    float m_HasSavedBackupGameTimer = 0.0f;
  };
  static Statics& S();

  // Scene data.
  bool m_DeveloperModeEnabled = false;
  std::string m_SpecialGameMode;
  bool m_ForceFinishTutorial = false;
  bool m_ForceResetTutorial = false;
  bool m_EnableScreenshotTaking = false;
  int m_ScreenshotScaling = 2;

  CGameData* m_GameData = nullptr;
  bool m_IsOpenCloseGameScreen = false;
  int m_LastScreenIndex = 0;
  // Gate for unforced saves; a forced SaveGame passes it.
  bool m_CanSaveGame = false;
  float m_CanSaveGameTimer = 0.0f;
  engine::DateTime m_LastPauseDateTime{};

  void SaveGame(bool forceSave);
  void SaveGameData(bool ignoreCloudSave);
  void SaveBackupData();
  void EvaluateTimePassed(int timePassed);
  void GoToStoreLink();
  void ResetPushNotification();
  // Developer cheat mode: the developer switch and the configured access code.
  [[nodiscard]] bool IsDeveloperCheatMode() const;

  static void OpenCloseGameScreen();
  static void ExitCloseGameScreen();
  // True once the scene clock has passed half a second; saves depend on it too.
  static bool CanChangeScene();
  static void RestartGame();
  static float TotalGameSceneTime() { return S().m_TotalGameSceneTime; }
  static void SetTotalGameSceneTime(float value) { S().m_TotalGameSceneTime = value; }
  static double TimePassed() { return S().m_TimePassed; }
  static double TotalTimePassed() { return S().m_TotalTimePassed; }
  static void SetTotalTimePassed(double value) { S().m_TotalTimePassed = value; }

  static constexpr const char* kDefaultDeveloperAccessCode = "TestFlavor9076";

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  engine::Routine StartUpRoutine();
  engine::Routine DelayedSave();
  void StartUpLoad();
  void ReconcileTutorialPreference();
  void ScheduleAwayNotifications();
  void OnSceneLoaded(const std::string& sceneName);
  void DeleteSaveIfResetRequested();
  void TakeScreenshotIfAsked();

  void CPlayer_OnChangeScene(const CEventPlayer_ChangeScene& evt);
  void OnEvaluateTimePassed(const CServerEvent_EvaluateTimePassed& evt);
  void OnGetPlayerTagsSuccess(const CServerEvent_GetPlayerTagsSuccess& evt);

  // Handle needed to unregister in OnDestroy; the callback captures this and must not outlive the
  // component.
  int m_SceneLoadedListener = 0;
  // True only for the object that won in Awake. Callbacks check it so that a duplicate awaiting
  // destruction does not act.
  bool m_IsInstance = false;
};

// The reset-game button: wipes the player and reloads, deleting the save file on the way.
class ResetGame final : public engine::Component {
 public:
  void ResetGameData();
};
