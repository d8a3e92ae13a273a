/*
 * Loads the save once at start-up, then keeps the clocks, writes local saves and credits time
 * spent away. Awake settles which instance survives and starts a routine that loads and then
 * queues the loaded-data event; later scene loads repeat the announcement without loading again.
 * Requested saves pass a timed gate, and the main save then passes a short repeat guard and
 * readiness checks before CGameData writes. Pausing stamps the clock, and resuming turns the gap
 * into offline time.
 */
#include "game/core/CGameManager.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/services/Tween.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/core/GameSeams.h"
#include "game/core/events/FlowEvents.h"
#include "game/player/CGameData.h"
#include "game/player/CPlayerData.h"
#include "game/player/CSaveLoad.h"

namespace {

// After a successful write, further writes of the same kind are skipped for this long, unless the
// guard is cleared or bypassed.
constexpr float kSaveGuardSeconds = 5.0f;
constexpr float kTimedSaveSeconds = 300.0f;
constexpr double kAwayThresholdSeconds = 60.0;

}  // namespace

CGameManager::Statics& CGameManager::S() { return engine::WorldStatic<Statics>(); }

void CGameManager::Awake() {
  Statics& s = S();
  // A second manager, such as one brought in by a scene reload, destroys itself and leaves
  // m_IsInstance false, which keeps its other callbacks idle.
  if (s.m_Instance != nullptr && s.m_Instance != this) {
    gameObject().Destroy();
    return;
  }
  s.m_Instance = this;
  m_IsInstance = true;
  world().DontDestroyOnLoad(gameObject());
  m_GameData = &CGameData::instance();
  // Must come before the start-up routine, or the routine would load the save that the player
  // asked to wipe.
  DeleteSaveIfResetRequested();
  StartRoutine(StartUpRoutine());
  m_LastPauseDateTime = world().GetClock().UtcNow();
  m_SceneLoadedListener = world().AddSceneLoadedListener([this](const std::string& name) { OnSceneLoaded(name); });
}

void CGameManager::OnDestroy() {
  // A duplicate skips this block; otherwise its destruction would clear the pointer to the
  // surviving manager.
  if (m_IsInstance) {
    world().RemoveSceneLoadedListener(m_SceneLoadedListener);
    S().m_Instance = nullptr;
  }
  CSingleton<CGameManager>::OnDestroy();
}

void CGameManager::OnEnable() {
  if (!m_IsInstance) return;
  CEventManager::AddListener(this, &CGameManager::CPlayer_OnChangeScene);
  CEventManager::AddListener(this, &CGameManager::OnEvaluateTimePassed);
  CEventManager::AddListener(this, &CGameManager::OnGetPlayerTagsSuccess);
}

void CGameManager::OnDisable() {
  if (!m_IsInstance) return;
  CEventManager::RemoveListener(this, &CGameManager::CPlayer_OnChangeScene);
  CEventManager::RemoveListener(this, &CGameManager::OnEvaluateTimePassed);
  CEventManager::RemoveListener(this, &CGameManager::OnGetPlayerTagsSuccess);
}

void CGameManager::Start() {
  if (!m_IsInstance) return;
  engine::Screen& screen = engine::Screen::Of(world());
  screen.SetSleepTimeout(300);
  After(1.0f, [&screen] {
    screen.SetTargetFrameRate(60);
    screen.SetRunInBackground(false);
  });
  // Restarting this clock makes CanChangeScene refuse saves and scene changes for the first half
  // second.
  S().m_TotalGameSceneTime = 0.0f;
  if (!engine::Tween::IsInitialised(world())) engine::Tween::Init(world());
  S().m_IsMobile = world().App().IsMobile();
}

void CGameManager::TakeScreenshotIfAsked() {
  if (!m_EnableScreenshotTaking || !engine::Input::Of(world()).GetKeyDown(engine::KeyCode::Space)) return;
  const char* home = std::getenv("HOME");
  const std::filesystem::path documents = std::filesystem::path(home != nullptr ? home : ".") / "Documents";
  const engine::DateTime local = world().GetClock().LocalNow();
  // "yyyy-MM-dd HH-mm-ss" from the round-trip text "yyyy-MM-ddTHH:mm:ss...".
  std::string stamp = local.ToIso8601().substr(0, 19);
  // Index 10 is the T and 13 and 16 are the colons, so 2024-03-05T14:07:09 becomes 2024-03-05
  // 14-07-09.
  stamp[10] = ' ';
  stamp[13] = '-';
  stamp[16] = '-';
  engine::Screen::Of(world()).CaptureScreenshot(documents / "Screenshots" / (stamp + ".png"), m_ScreenshotScaling);
}

void CGameManager::DeleteSaveIfResetRequested() {
  auto& prefs = engine::Prefs::Current();
  if (prefs.HasKey("ResetGame") && prefs.GetInt("ResetGame") == 1) {
    CSaveLoad::Delete();
    // Clearing the mark makes the request one-shot; left at 1, it would delete the new save on the
    // following start.
    prefs.SetInt("ResetGame", 0);
  }
}

// Runs at start and again after later scene loads. The load step is skipped once m_InitLoaded is
// set, but the event is queued each time so that the new scene's listeners hear it.
engine::Routine CGameManager::StartUpRoutine() {
  co_await engine::Wait{0.0001f};
  if (!S().m_InitLoaded) StartUpLoad();
  co_await engine::Wait{0.1f};
  CEventManager::Queue<CEventPlayer_GameDataFinishLoaded>();
  S().m_InitLoaded = true;
  ReconcileTutorialPreference();
}

void CGameManager::StartUpLoad() {
  // The backup is tried only when the main file fails to load, and new-player data is made only
  // when both fail.
  if (CSaveLoad::Load() || CSaveLoad::LoadBackup()) {
    CGameData::PropagateLoadData();
  } else {
    // The new player's data is the first main file: a game ended before its first save starts with it again.
    CPlayerData::CreateDefaultData(false);
    CGameData::CopyPlayerData();
    CSaveLoad::Save();
  }
  // SaveGameData refuses to write until this is set, so an unread save cannot be overwritten by
  // data that was not loaded.
  GameInstance::S().m_FinishedSavefileLoading = true;
}

void CGameManager::ReconcileTutorialPreference() {
  auto& prefs = engine::Prefs::Current();
  const bool finished = CPlayerData::S().m_HasFinishedTutorial;
  if (prefs.HasKey("HasFinishedTutorial")) {
    // The preference and the loaded save disagree about the tutorial, so a cloud load is allowed.
    // When the preference is missing, it is written only for a finished tutorial.
    if ((prefs.GetInt("HasFinishedTutorial") == 1) != finished) CPlayerData::S().m_CanCloudLoad = true;
  } else if (finished) {
    prefs.SetInt("HasFinishedTutorial", 1);
  }
}

void CGameManager::OnSceneLoaded(const std::string&) {
  // A scene loaded before the first start-up completes is ignored, since the routine begun in
  // Awake is still on its way.
  if (!S().m_InitLoaded) return;
  DeleteSaveIfResetRequested();
  StartRoutine(StartUpRoutine());
}

void CGameManager::Update() {
  if (!m_IsInstance) return;
  Statics& s = S();
  const float dt = world().DeltaTime();
  s.m_TotalGameSceneTime += dt;
  s.m_TotalTimePassed += dt;
  s.m_TutorialManagerTimer += dt;
  s.m_TutorialSubGrpTimer += dt;
  s.m_TimeTillNextDay -= dt;
  s.m_TimeTillNextMonth -= dt;
  TakeScreenshotIfAsked();
  if (s.m_HasSavedGame) {
    s.m_HasSavedGameTimer += dt;
    if (s.m_HasSavedGameTimer > kSaveGuardSeconds) {
      s.m_HasSavedGame = false;
      s.m_HasSavedGameTimer = 0.0f;
    }
  }
  if (s.m_HasSavedBackupGame) {
    s.m_HasSavedBackupGameTimer += dt;
    if (s.m_HasSavedBackupGameTimer > kSaveGuardSeconds) {
      s.m_HasSavedBackupGame = false;
      s.m_HasSavedBackupGameTimer = 0.0f;
    }
  }
  // The gate starts closed and opens after 300 seconds of frame time; DelayedSave closes it again.
  if (!m_CanSaveGame) {
    m_CanSaveGameTimer += dt;
    if (m_CanSaveGameTimer >= kTimedSaveSeconds) {
      m_CanSaveGame = true;
      m_CanSaveGameTimer = 0.0f;
    }
  }
}

// An unforced request made while the gate is closed is dropped, not remembered for later.
void CGameManager::SaveGame(bool forceSave) {
  if (forceSave || m_CanSaveGame) StartRoutine(DelayedSave());
}

engine::Routine CGameManager::DelayedSave() {
  co_await engine::Wait{0.02f};
  // Closed even if the writes below are refused, so the next unforced save still has to wait for
  // the timer.
  m_CanSaveGame = false;
  engine::Log().info("SAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAVVVVEEEEEEEEEEEEEEEEEEEEEE!!!");
  SaveGameData(false);
  SaveBackupData();
}

// Writes the main file and, unless told to ignore the cloud, starts the cloud save after it. With
// ignoreCloudSave the repeat guard is bypassed as well.
void CGameManager::SaveGameData(bool ignoreCloudSave) {
  Statics& s = S();
  if (s.m_HasSavedGame && !ignoreCloudSave) return;
  const auto& flags = GameInstance::S();
  if (!CanChangeScene() || !flags.m_CanStartLoadingScreen || !flags.m_FinishedSavefileLoading) return;
  auto& player = CPlayerData::S();
  GameSeams& seams = GameSeams::Current();
  if (player.m_SubscribedEmail && !player.m_ClaimedNewsletterGemReward) seams.backend->RunNewsletterReward();
  player.m_LastLocalExitTime = world().GetClock().UtcNow();
  player.m_LastLoginBackendID = seams.backend->SignedInPlayerId();
  // On failure nothing below runs: the guard stays open for another try and no cloud save is
  // started.
  if (!CGameData::SaveGameData(false)) return;
  // EvaluateTimePassed reads this text back and prefers it to the total in memory.
  engine::Prefs::Current().SetString("TotalTimePassed", std::to_string(s.m_TotalTimePassed));
  if (!ignoreCloudSave) {
    seams.backend->RecordGameStartTimestamp();
    seams.cloudSave->StartCloudSave();
  }
  s.m_HasSavedGame = true;
  s.m_HasSavedGameTimer = 0.0f;
}

// Has a guard of its own, so a recent main save does not hold back the backup, and it starts no
// cloud save.
void CGameManager::SaveBackupData() {
  Statics& s = S();
  if (s.m_HasSavedBackupGame) return;
  if (!CanChangeScene() || !GameInstance::S().m_CanStartLoadingScreen) return;
  if (!CGameData::SaveGameData(true)) return;
  s.m_HasSavedBackupGame = true;
  s.m_HasSavedBackupGameTimer = 0.0f;
}

void CGameManager::ScheduleAwayNotifications() {
  // The second notice comes one day after the first: an offline maximum of 7200 seconds gives 7200
  // and 93600.
  const int nextDay = static_cast<int>(CPlayerData::GetOfflineTimeMax());
  GameSeams::Current().notifications->ScheduleAwayNotifications(nextDay, nextDay + 86400);
}

void CGameManager::ResetPushNotification() { GameSeams::Current().notifications->CancelAwayNotifications(); }

void CGameManager::OnApplicationPause(bool paused) {
  if (!m_IsInstance) return;
  const engine::DateTime now = world().GetClock().UtcNow();
  if (paused) {
    // Clears the repeat guard so that progress made since a save a few seconds ago is still
    // written before the application is suspended.
    S().m_HasSavedGame = false;
    ScheduleAwayNotifications();
    SaveGameData(false);
    SaveBackupData();
    m_LastPauseDateTime = now;
    return;
  }
  const double away = now.SecondsSince(m_LastPauseDateTime);
  // Moved forward at once, so a second resume without a pause between does not count the same gap
  // twice.
  m_LastPauseDateTime = now;
  ResetPushNotification();
  // A gap of exactly 60 seconds earns nothing; one of 90.7 is credited as 90 whole seconds.
  if (away > kAwayThresholdSeconds) {
    EvaluateTimePassed(static_cast<int>(away));
    if (CPlayerData::S().m_HasFinishedTutorial) GameSeams::Current().shop->EvaluateOfflineEarnings(false);
  }
}

void CGameManager::OnApplicationQuit() {
  if (m_IsInstance) {
    GameSeams& seams = GameSeams::Current();
    seams.analytics->FirstRunPlayTime(S().m_TotalTimePassed);
    if (CPlayerData::S().m_EnablePushNotification) ScheduleAwayNotifications();
    else seams.notifications->CancelAllNotifications();
    S().m_HasSavedGame = false;
    GameInstance::S().m_CurrentSceneIndex = 0;
    SaveGameData(false);
    SaveBackupData();
  }
  // The base call marks this singleton as quitting, after which Instance() stops creating a
  // manager; the saves are done by then.
  CSingleton<CGameManager>::OnApplicationQuit();
}

// Adds a gap in seconds to the total play time, the offline time to evaluate and the energy time.
// With a stored total of 1000 and a gap of 90, the total becomes 1090, or 0 while the tutorial is
// unfinished.
void CGameManager::EvaluateTimePassed(int timePassed) {
  engine::Log().info("Time passed : {}", timePassed);
  Statics& s = S();
  s.m_TimePassed = timePassed < 0 ? 0 : timePassed;
  auto& prefs = engine::Prefs::Current();
  const std::string stored = prefs.GetString("TotalTimePassed");
  if (!stored.empty()) {
    char* end = nullptr;
    const double parsed = std::strtod(stored.c_str(), &end);
    // Text that does not start with a number, or is not finite, leaves the total in memory as it
    // was.
    if (end != stored.c_str() && std::isfinite(parsed)) s.m_TotalTimePassed = parsed;
  }
  s.m_TotalTimePassed += s.m_TimePassed;
  if (!CPlayerData::S().m_HasFinishedTutorial) {
    prefs.SetString("TotalTimePassed", "0");
    s.m_TotalTimePassed = 0.0;
  }
  GameInstance::S().m_OfflineTimeToEvaluate += timePassed;
  CPlayerData::S().m_EnergyTimeGathered += timePassed;
  s.m_TimePassed = 0.0;
}

void CGameManager::OpenCloseGameScreen() {
  CGameManager* gm = S().m_Instance;
  auto& flags = GameInstance::S();
  if (gm == nullptr) return;
  // The index is remembered before it is zeroed, so ExitCloseGameScreen can put it back.
  gm->m_LastScreenIndex = flags.m_CurrentSceneIndex;
  flags.m_CurrentSceneIndex = 0;
  gm->m_IsOpenCloseGameScreen = true;
  gm->SaveGameData(false);
}

void CGameManager::ExitCloseGameScreen() {
  CGameManager* gm = S().m_Instance;
  if (gm == nullptr) return;
  GameInstance::S().m_CurrentSceneIndex = gm->m_LastScreenIndex;
  gm->m_IsOpenCloseGameScreen = false;
}

bool CGameManager::CanChangeScene() { return S().m_TotalGameSceneTime > 0.5f; }

void CGameManager::RestartGame() {
  auto& flags = GameInstance::S();
  flags.m_LastLoadingBarFillAmount = 0.0f;
  flags.m_CurrentSceneIndex = 0;
  GameSeams::Current().backend->RestartSession();
  // Goes through the bus rather than loading directly, so CPlayer_OnChangeScene requests a save
  // before the scene is replaced.
  CEventManager::Queue<CEventPlayer_ChangeScene>(ELevelName::Start);
}

void CGameManager::CPlayer_OnChangeScene(const CEventPlayer_ChangeScene& evt) {
  if (!CanChangeScene()) return;
  SaveGame(false);
  // The name is copied out because the bus destroys the event after delivery, well before the
  // delayed load runs. That second also gives DelayedSave, which waits 0.02 seconds, time to
  // write.
  const std::string scene = LevelNameText(evt.m_SceneName);
  After(1.0f, [this, scene] { world().LoadScene(scene); });
}

void CGameManager::OnEvaluateTimePassed(const CServerEvent_EvaluateTimePassed& evt) { EvaluateTimePassed(evt.m_TimePassed); }

void CGameManager::OnGetPlayerTagsSuccess(const CServerEvent_GetPlayerTagsSuccess& evt) {
  // An answer for another player, for instance one that arrives after the account changed, is
  // ignored.
  if (evt.m_PlayerId != GameSeams::Current().backend->SignedInPlayerId()) return;
  for (const auto& tag : evt.m_Tags) engine::Log().info("Player tag : {}", tag);
}

bool CGameManager::IsDeveloperCheatMode() const {
  const std::string code = world().App().Config("developer_access_code", kDefaultDeveloperAccessCode);
  return m_DeveloperModeEnabled && m_SpecialGameMode == code;
}

void CGameManager::GoToStoreLink() {
  const engine::AppSettings& app = world().App();
  // Platforms other than iPhone, the editor included, use the Android key.
  const std::string key = app.platform == engine::RuntimePlatform::IPhonePlayer ? "store_url_ios" : "store_url_android";
  const std::string url = app.Config(key);
  if (url.empty()) {
    engine::Log().warn("No store address is configured ({})", key);
    return;
  }
  engine::Application::Of(world()).OpenStorePage(url);
}

void ResetGame::ResetGameData() {
  // This only leaves a mark; the file itself is deleted by DeleteSaveIfResetRequested at the next
  // Awake or scene load.
  engine::Prefs::Current().SetInt("ResetGame", 1);
  CPlayerData::ResetData();
}
