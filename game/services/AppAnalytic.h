#pragma once

#include <string>

#include "game/core/CSingleton.h"
#include "game/core/events/AllEvents.h"

// The app-analytics service: ready once its dependency check succeeds after the save has loaded; it then logs
// the app's opening, the player's id, logins and gem spending. Reports before it is ready are dropped.
class AppAnalytic final : public CSingleton<AppAnalytic> {
 public:
  struct Statics {
    bool m_CanUseAnalytic = false;
  };
  static Statics& S();

  // A gem purchase: the price and the item's name.
  static void LogSpendGem(int gemAmount, const std::string& itemName);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& evt);
  void OnFinishBackendDataLoading(const CServerEvent_FinishBackendDataLoading& evt);
  void OnCloseOfflineReportScreen(const CEventPlayer_OnCloseOfflineReportScreen& evt);
};
