/*
 * Stores the player's answer to the consent question in two preferences and hides the panel, or
 * opens the configured policy page and leaves the panel up.
 */
#include "game/screens/GDPR_Screen.h"

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"

void GDPR_Screen::CloseScreen() {
  if (m_ScreenGrp != nullptr) m_ScreenGrp->SetActive(false);
}

void GDPR_Screen::onYesClick() {
  engine::Prefs::Current().SetInt("result_gdpr", 1);
  engine::Prefs::Current().SetInt("result_gdpr_sdk", 1);
  CloseScreen();
}

// A refusal also sets "result_gdpr" to 1; only "result_gdpr_sdk" tells it from consent.
void GDPR_Screen::onNoClick() {
  engine::Prefs::Current().SetInt("result_gdpr", 1);
  engine::Prefs::Current().SetInt("result_gdpr_sdk", 0);
  CloseScreen();
}

void GDPR_Screen::onPLClick() {
  const std::string url = world().App().Config("privacy_url");
  if (!url.empty()) engine::Application::Of(world()).OpenURL(url);
}
