#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/events/CardEvents.h"

// A one-time promotion of another game, shown after an offline report to players whose account age is known.
class SteamGamePromo final : public engine::Component {
 public:
  engine::GameObject* m_ScreenGroup = nullptr;
  int m_PromoIndex = 1;

  void OpenScreen();
  void CloseScreen();
  void OnPressGameLink();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCloseOfflineReportScreen(const CEventPlayer_OnCloseOfflineReportScreen& evt);
  void OnPressBackButton(const CEventPlayer_OnPressBackButton& evt);
};
