/*
 * Shows a promotion panel when the offline report closes, at most once for each promotion index,
 * by comparing its own index with the one kept in the player data. While the panel is open the
 * main menu cannot be dragged. The link button opens a store address taken from the configuration,
 * and does so only if one is set.
 */
#include "game/screens/SteamGamePromo.h"

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/player/CPlayerData.h"
#include "game/services/SoundManager.h"

void SteamGamePromo::Start() {
  if (m_ScreenGroup != nullptr) m_ScreenGroup->SetActive(false);
}

void SteamGamePromo::OnEnable() {
  CEventManager::AddListener(this, &SteamGamePromo::OnCloseOfflineReportScreen);
  CEventManager::AddListener(this, &SteamGamePromo::OnPressBackButton);
}

void SteamGamePromo::OnDisable() {
  CEventManager::RemoveListener(this, &SteamGamePromo::OnCloseOfflineReportScreen);
  CEventManager::RemoveListener(this, &SteamGamePromo::OnPressBackButton);
}

// With m_PromoIndex at 1 and 0 stored, the panel opens and 1 is stored, so the next report finds
// them equal and shows nothing. A new promotion needs a different index to appear again.
void SteamGamePromo::OnCloseOfflineReportScreen(const CEventPlayer_OnCloseOfflineReportScreen& /*evt*/) {
  auto& player = CPlayerData::S();
  if (GameInstance::S().m_PlayerAge > 0 && m_PromoIndex != player.m_SteamPromoIndex) {
    OpenScreen();
    player.m_SteamPromoIndex = m_PromoIndex;  // each promotion once
  }
}

void SteamGamePromo::OpenScreen() {
  SoundManager::GenericMenuOpen();
  if (m_ScreenGroup != nullptr) m_ScreenGroup->SetActive(true);
  GameInstance::S().m_CanDragMainMenuSlider = false;
}

void SteamGamePromo::OnPressGameLink() {
  SoundManager::GenericMenuClose();
  GameInstance::S().m_CanDragMainMenuSlider = true;
  const std::string url = world().App().Config("promo_store_url");
  if (!url.empty()) engine::Application::Of(world()).OpenStorePage(url);
}

void SteamGamePromo::CloseScreen() {
  SoundManager::GenericMenuClose();
  if (m_ScreenGroup != nullptr) m_ScreenGroup->SetActive(false);
  GameInstance::S().m_CanDragMainMenuSlider = true;
}

void SteamGamePromo::OnPressBackButton(const CEventPlayer_OnPressBackButton& evt) {
  // Acts only while the panel is showing, since the same back event also reaches other screens.
  if (!evt.m_IsAtMainMenu && m_ScreenGroup != nullptr && m_ScreenGroup->activeSelf()) CloseScreen();
}
