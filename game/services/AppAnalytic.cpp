/*
 * Turns game events into analytics calls, all gated by m_CanUseAnalytic. The loaded save starts a
 * dependency check, and its success sets the flag, enables collection and logs the app's opening.
 * After that, finished backend loading passes on the player's id, closing the offline report logs
 * a login, and LogSpendGem reports purchases. The flag is not cleared here once set.
 */
#include "game/services/AppAnalytic.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Analytics.h"
#include "game/core/CEventManager.h"
#include "game/online/BackendLogin.h"

AppAnalytic::Statics& AppAnalytic::S() { return engine::WorldStatic<Statics>(); }

void AppAnalytic::OnEnable() {
  CEventManager::AddListener(this, &AppAnalytic::OnGameDataFinishLoaded);
  CEventManager::AddListener(this, &AppAnalytic::OnFinishBackendDataLoading);
  CEventManager::AddListener(this, &AppAnalytic::OnCloseOfflineReportScreen);
}

void AppAnalytic::OnDisable() {
  CEventManager::RemoveListener(this, &AppAnalytic::OnGameDataFinishLoaded);
  CEventManager::RemoveListener(this, &AppAnalytic::OnFinishBackendDataLoading);
  CEventManager::RemoveListener(this, &AppAnalytic::OnCloseOfflineReportScreen);
}

void AppAnalytic::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*evt*/) {
  // The callback holds the world and not this component, so it does not need the component to
  // exist when the check answers; the world must still be there.
  engine::World* at = &world();
  engine::Analytics::Of(world()).CheckAppDependencies([at](bool available, const std::string& status) {
    // A failed check leaves the flag false, so later reports return without doing anything.
    if (!available) {
      engine::Log().warn("Could not resolve all app analytics dependencies: {}", status);
      return;
    }
    S().m_CanUseAnalytic = true;
    engine::Analytics& analytics = engine::Analytics::Of(*at);
    analytics.SetAppCollectionEnabled(true);
    analytics.LogAppEvent(engine::Analytics::kAppOpen);
  });
}

void AppAnalytic::OnFinishBackendDataLoading(const CServerEvent_FinishBackendDataLoading& /*evt*/) {
  if (S().m_CanUseAnalytic) engine::Analytics::Of(world()).SetUserId(BackendLogin::PlayerBackendID());
}

void AppAnalytic::OnCloseOfflineReportScreen(const CEventPlayer_OnCloseOfflineReportScreen& /*evt*/) {
  if (S().m_CanUseAnalytic) engine::Analytics::Of(world()).LogAppEvent(engine::Analytics::kLogin);
}

void AppAnalytic::LogSpendGem(int gemAmount, const std::string& itemName) {
  if (!S().m_CanUseAnalytic) return;
  // A static method has no component to take the world from, hence Current() and not Of(world()).
  engine::Analytics::Current().LogAppEvent(engine::Analytics::kSpendVirtualCurrency,
                                          {{engine::Analytics::kParamValue, static_cast<int32_t>(gemAmount)},
                                           {engine::Analytics::kParamVirtualCurrencyName, std::string("Gem")},
                                           {engine::Analytics::kParamItemName, itemName}});
}
